#pragma once
// The 43 rights of a commessi row, read and set by the tests in the order of
// records::colonneDiritti.

#include "core/db/database.h"
#include "core/records/operator_rights.h"

#include <QString>
#include <string>

namespace orvella::test {

// The rights of operator `codice` as 0/1 digits ("" for a Null one).
inline QString dirittiSalvati(db::Database& db, int codice) {
    QString cifre;
    for (const char* c : records::colonneDiritti)
        cifre += db.valore("SELECT \"" + std::string(c) + "\" FROM commessi WHERE codcommesso = ?",
                           {codice})
                     .testo();
    return cifre;
}

// Every right of operator `codice` set to `valore`.
inline void impostaDiritti(db::Database& db, int codice, int valore) {
    for (const char* c : records::colonneDiritti)
        db.exec("UPDATE commessi SET \"" + std::string(c) + "\" = ? WHERE codcommesso = ?",
                {valore, codice});
}

// The 43 digits with the named rights 1 (or 0) and every other one the opposite.
inline QString dirittiCon(std::initializer_list<const char*> colonne, QChar cifra = u'1') {
    QString cifre(int(records::colonneDiritti.size()), cifra == u'1' ? u'0' : u'1');
    for (const char* c : colonne)
        cifre[records::posizioneDiritto(QString::fromUtf8(c))] = cifra;
    return cifre;
}

} // namespace orvella::test
