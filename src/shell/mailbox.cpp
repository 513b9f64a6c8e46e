/*
 * Turns a server name and till number into the path of a mailbox file, tests whether that file is
 * there, and counts the rows waiting in it. The name is checked before it becomes part of a path,
 * and an invalid one yields an empty path, which reteCollegata then reports as not connected.
 */
#include "shell/mailbox.h"

#include "core/db/database.h"
#include "platform/system/config.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace orvella::shell {
namespace {

// Plain ASCII ranges, so accented letters such as "é" are refused, which Qt's own letter test
// would accept.
bool alfanumerico(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The empty test comes first because front() and back() need at least one character.
bool etichettaValida(const QString& etichetta) {
    if (etichetta.isEmpty() || etichetta.size() > 63 || etichetta.front() == u'-' ||
        etichetta.back() == u'-')
        return false;
    for (const QChar c : etichetta)
        if (!alfanumerico(c) && c != u'-')
            return false;
    return true;
}

QString radiceRete() {
    const QString radice = system::valoreConf(QStringLiteral("rete/radice")).trimmed();
    return radice.isEmpty() ? QStringLiteral("/mnt") : radice;
}

long long conta(db::Database& db, const char* sql) {
    return db.valore(sql).intero();
}

} // namespace

bool nomeServerValido(const QString& nome) {
    const QString n = nome.trimmed();
    if (n.isEmpty() || n.size() > 253)
        return false;
    // Split keeps empty parts: "a..b" gives "a", "" and "b", and the empty label fails. This is
    // also what refuses "..".
    const QStringList etichette = n.split(u'.');
    return std::all_of(etichette.begin(), etichette.end(), etichettaValida);
}

QString percorsoCaselle(const QString& nomeServer, int nrcassa) {
    if (!nomeServerValido(nomeServer))
        return {};
    // With the default root, server "srv1" and till 2 give /mnt/srv1/cassa2/caselle.mdb.
    return QDir(radiceRete())
        .filePath(nomeServer.trimmed() + QStringLiteral("/cassa") + QString::number(nrcassa) +
                  QStringLiteral("/caselle.mdb"));
}

bool reteCollegata(const QString& dbRete) {
    // An empty name must not count: a lookup of "" would find the current
    // folder's files.
    if (dbRete.trimmed().isEmpty()) {
        return false;
    }
    const QFileInfo file(dbRete);
    return file.isFile() && !file.isHidden();
}

AggiornamentiInAttesa contaAggiornamenti(const QString& dbRete) {
    // One connection serves the four counts; an exception in any of them leaves the function
    // without a partial result.
    const auto db = db::Database::apri(dbRete, {.scrittura = false});
    AggiornamentiInAttesa n;
    n.articoli = conta(*db, "SELECT count(*) AS numero FROM articoli WHERE flag = 1");
    n.offerte = conta(*db, "SELECT count(*) AS numero FROM offerte WHERE flag = 1");
    n.reparti = conta(*db, "SELECT count(*) AS numero FROM reparti WHERE flag = 1");
    n.tessere = conta(*db, "SELECT count(*) AS numero FROM tessere WHERE flag = 1");
    return n;
}

} // namespace orvella::shell
