#pragma once

#include "core/update/UpdateServer.h"
#include "support/HttpTestServer.h"

#include <QByteArray>

// Replies of a local update server: behind the Basic authentication the update
// manager uses.
namespace UpdateServerReplies {

inline QByteArray user()
{
    return QByteArray(UpdateServer::kUserName.data(), qsizetype(UpdateServer::kUserName.size()));
}

inline QByteArray password()
{
    return QByteArray(UpdateServer::kPassword.data(), qsizetype(UpdateServer::kPassword.size()));
}

inline HttpTestServer::Reply protectedReply(HttpTestServer::Reply reply)
{
    reply.basicUser = user();
    reply.basicPassword = password();
    return reply;
}

} // namespace UpdateServerReplies
