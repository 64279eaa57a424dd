/*
 * Compresses bytes in one pass into a gzip stream (header and trailer included) for test servers
 * and files; it returns an empty array when zlib cannot be set up.
 */
#pragma once

#include <QByteArray>

#include <zlib.h>

// bytes as a gzip stream, for servers and files of tests.
inline QByteArray gzipped(const QByteArray& bytes)
{
    z_stream stream {};
    // Adding 16 to MAX_WBITS makes zlib write the gzip wrapper rather than the zlib one.
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the worst-case compressed size, with a margin for the gzip header; the
    // array is cut to total_out afterwards.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(bytes.size()))) + 32, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}
