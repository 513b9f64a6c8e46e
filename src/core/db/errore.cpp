/*
 * Builds the database layer's exception and turns its code into the sentence an operator reads.
 * The choice rests on codice_ alone: the technical message and the SQLite result code play no part
 * in it.
 */
#include "core/db/errore.h"

namespace orvella::db {

Errore::Errore(Codice codice, const std::string& messaggio, int codiceSqlite)
    : std::runtime_error(messaggio), codice_(codice), codiceSqlite_(codiceSqlite) {}

QString Errore::causa() const {
    switch (codice_) {
    case Codice::FileMancante:
        return QStringLiteral("l'archivio dei dati non si trova. Avvisare l'assistenza");
    case Codice::FileEsistente:
        return QStringLiteral("l'archivio dei dati esiste già e non viene sostituito");
    case Codice::NonDatabase:
        return QStringLiteral("l'archivio dei dati è danneggiato. Avvisare l'assistenza");
    case Codice::SolaLettura:
        return QStringLiteral("l'archivio dei dati non si può scrivere. Avvisare l'assistenza");
    case Codice::Bloccato:
        return QStringLiteral(
            "l'archivio è occupato da un altro programma. Riprovare tra qualche istante");
    case Codice::ChiaveDuplicata:
        return QStringLiteral("esiste già un dato con lo stesso codice");
    case Codice::Vincolo:
        return QStringLiteral("l'archivio ha rifiutato il dato. Nulla è stato registrato");
    // Wrong use of the layer and unclassified SQL errors share the general text after the switch.
    // There is no default label, so a compiler that warns about unhandled enum values can point
    // out a Codice added without a text.
    case Codice::Uso:
    case Codice::Sql:
        break;
    }
    return QStringLiteral("l'operazione non è stata registrata. Riprovare; se si ripete, "
                          "avvisare l'assistenza");
}

} // namespace orvella::db
