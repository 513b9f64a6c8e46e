/*
 * Reads the rows of info into a map, appends single rows and fills in missing kinds.
 * aggiungiInfoMancanti looks for each kind and adds the absent ones through scriviInfo, with the
 * text from descrizioneInfo. The functions keep no state between calls; what they share is the
 * database passed in.
 */
#include "settings/general_data_db.h"

#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/db/transazione.h"

namespace orvella::settings {

QString descrizioneInfo(int codInfo) {
    static const char* const descrizioni[] = {
        "CHIUSURA FISCALE", "AGGIORN. ORVELLA", "ARTICOLI", "OFFERTE", "REPARTI", "COMMESSI",
        "TESSERE",          "ALIQUOTE",         "UTENTE",   "INFO",    "COMANDI"};
    // Kinds count from 1 and the array from 0, so 11 reads index 10, "COMANDI"; 0 or 12 gives a
    // null string.
    if (codInfo < 1 || codInfo > 11)
        return {};
    return QString::fromLatin1(descrizioni[codInfo - 1]);
}

std::map<int, RigaInfo> leggiInfo(db::Database& db) {
    std::map<int, RigaInfo> righe;
    db::Query q(db, "SELECT codInfo, dataOra, par1 FROM info ORDER BY rowid");
    // try_emplace ignores a kind already in the map, so of several rows the one with the lowest
    // rowid wins, thanks to the ORDER BY.
    while (q.next())
        righe.try_emplace(static_cast<int>(q.valore(0).intero()),
                          RigaInfo{q.valore(1).dataOra(), q.valore(2).intero()});
    return righe;
}

void scriviInfo(db::Database& db, int codInfo, const QString& descrizione, const QDateTime& dataOra,
                long long par1) {
    db.exec("INSERT INTO info (codInfo, descrizione, dataOra, par1) VALUES (?, ?, ?, ?)",
            {codInfo, descrizione, dataOra, par1});
}

std::vector<int> aggiungiInfoMancanti(db::Database& db, int da, int a, const QDateTime& adesso) {
    std::vector<int> aggiunte;
    db::Transazione t(db);
    for (int codInfo = da; codInfo <= a; ++codInfo) {
        // A null value means no such row. With only kinds 1 and 3 present, a call for 1 to 4 adds
        // 2 and 4.
        if (!db.valore("SELECT 1 FROM info WHERE codInfo = ?", {codInfo}).isNull())
            continue;
        scriviInfo(db, codInfo, descrizioneInfo(codInfo), adesso, 0);
        aggiunte.push_back(codInfo);
    }
    t.commit();
    return aggiunte;
}

QString informazioniProgramma() {
    return QStringLiteral("Programma sviluppato da Marvosi \r"
                          "Indirizzo: Via dell'Esempio 1\r"
                          "                 00000 Città di Prova \r"
                          "Telefono: 000 0000000 \r"
                          "Sito web: www.example.com \r"
                          "E-mail: assistenza@example.com");
}

} // namespace orvella::settings
