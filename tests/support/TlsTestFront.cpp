/*
 * Serves https on loopback by handing each accepted TLS socket to a plain TCP connection to a
 * backend port and copying bytes both ways. The constructor reads the certificate and key fixtures
 * on the calling thread, then builds the QSslServer inside the worker thread's started handler, so
 * the server and its sockets live on that thread. A semaphore blocks the constructor until the
 * port is known, 0 when listening failed. The destructor deletes the server on its own thread
 * before stopping the thread.
 */
#include "support/TlsTestFront.h"

#include <QFile>
#include <QPointer>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QThread>

#ifndef SENDORA_FIXTURES_DIR
#error "SENDORA_FIXTURES_DIR must name tests/fixtures"
#endif

namespace {

QString tlsFixture(const QString& name)
{
    return QStringLiteral(SENDORA_FIXTURES_DIR "/tls/") + name;
}

QByteArray readFixture(const QString& name)
{
    QFile file(tlsFixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pipes one accepted TLS connection to the plain server and back.
void pipe(QSslSocket* client, quint16 backendPort)
{
    // The backend is a child of client, so deleting client also deletes it.
    auto* backend = new QTcpSocket(client);
    backend->connectToHost(QStringLiteral("127.0.0.1"), backendPort);
    // This blocks the worker thread for up to five seconds; when the backend cannot be reached the
    // TLS client is dropped.
    if (!backend->waitForConnected(5000)) {
        client->abort();
        client->deleteLater();
        return;
    }
    QObject::connect(client, &QSslSocket::readyRead, backend,
                     [client, backend] { backend->write(client->readAll()); });
    QObject::connect(backend, &QTcpSocket::readyRead, client,
                     [client, backend] { client->write(backend->readAll()); });
    QObject::connect(backend, &QTcpSocket::disconnected, client, [client, backend] {
        // Bytes still buffered from the backend are passed on before the client is disconnected.
        client->write(backend->readAll());
        client->disconnectFromHost();
    });
    QObject::connect(client, &QSslSocket::disconnected, client, [client, backend] {
        backend->disconnectFromHost();
        client->deleteLater();
    });
    // Bytes that came in before the connections were made would otherwise wait for the next
    // readyRead.
    if (client->bytesAvailable() > 0)
        backend->write(client->readAll());
}

} // namespace

struct TlsTestFront::Worker
{
    // port is written on this thread before ready is released, so reading it after acquire sees
    // the final value.
    QThread thread;
    QSemaphore ready;
    quint16 port = 0;
    QSslServer* server = nullptr;
};

TlsTestFront::TlsTestFront(quint16 backendPort, const QString& certificate)
    : m_worker(std::make_unique<Worker>())
{
    Worker* worker = m_worker.get();
    const QByteArray certificatePem = readFixture(certificate + QStringLiteral(".pem"));
    const QByteArray keyPem = readFixture(certificate + QStringLiteral(".key"));
    QObject::connect(
        &worker->thread, &QThread::started, [worker, backendPort, certificatePem, keyPem] {
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(QSslCertificate(certificatePem, QSsl::Pem));
            configuration.setPrivateKey(QSslKey(keyPem, QSsl::Rsa, QSsl::Pem));
            // No certificate is requested from connecting clients.
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            worker->server = new QSslServer;
            worker->server->setSslConfiguration(configuration);
            QSslServer* server = worker->server;
            QObject::connect(
                server, &QTcpServer::pendingConnectionAvailable, server, [server, backendPort] {
                    while (server->hasPendingConnections()) {
                        auto* socket = qobject_cast<QSslSocket*>(server->nextPendingConnection());
                        if (socket)
                            pipe(socket, backendPort);
                    }
                });
            if (server->listen(QHostAddress::LocalHost, 0))
                worker->port = server->serverPort();
            worker->ready.release();
        });
    worker->thread.start();
    worker->ready.acquire();
}

TlsTestFront::~TlsTestFront()
{
    Worker* worker = m_worker.get();
    QMetaObject::invokeMethod(
        worker->server, [worker] { delete worker->server; }, Qt::BlockingQueuedConnection);
    worker->thread.quit();
    worker->thread.wait();
}

quint16 TlsTestFront::port() const
{
    return m_worker->port;
}

QString TlsTestFront::url(const QString& path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
}

QString TlsTestFront::authorityFile()
{
    return tlsFixture(QStringLiteral("ca.pem"));
}
