#pragma once

#include <QString>

#include <memory>

// An https front on 127.0.0.1 for an HttpTestServer, for tests: it completes the TLS
// handshake with a certificate of the test authority (tests/fixtures/tls) and passes each
// connection on to the plain server, so that the scripted replies and the record of
// requests stay those of the HttpTestServer. It runs on a thread of its own.
class TlsTestFront
{
public:
    // certificate: the base name of a certificate of the test authority: "server"
    // (127.0.0.1 and localhost), "expired" (the same hosts, expired in 2020) or
    // "otherhost" (another host name).
    TlsTestFront(quint16 backendPort, const QString& certificate = QStringLiteral("server"));
    ~TlsTestFront();
    TlsTestFront(const TlsTestFront&) = delete;
    TlsTestFront& operator=(const TlsTestFront&) = delete;

    bool isListening() const { return port() != 0; }
    quint16 port() const;
    // "https://127.0.0.1:<port>" followed by path.
    QString url(const QString& path) const;

    // The PEM file of the test certificate authority.
    static QString authorityFile();

private:
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};
