// chiusura.exe: the till's daily fiscal closing, run by the home screen's
// CHIUSURA FISCALE from the installation folder.
//
//   chiusura.exe
//
// In one transaction on dati.mdb, the database beside the program (beside the
// path it was started by: in an installation that is the link
// orvella/chiusura.exe into the program set, see src/shell/update_script.h), it
//   - moves the closed journal lines (movimenti.bflag3 = "S": printed,
//     annulled or drawer documents) into venmo, the journal of earlier
//     closings, column by column, and removes them from movimenti; the lines
//     of a receipt still open or suspended stay in movimenti;
//   - records the date and time of this closing in the general data, row
//     codInfo 1 "CHIUSURA FISCALE" of info (added when missing).
// Either all of it is done or nothing is. It sends nothing to the printer.
//
// Exit status: 0 done, 1 the closing failed and the database is unchanged
// (the cause is written on standard error).

#include "core/db/database.h"
#include "core/db/schema_names.h"
#include "core/db/sql_testo.h"
#include "core/db/transazione.h"
#include "core/records/journal_flags.h"
#include "platform/system/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <string>

namespace {

using namespace orvella;

// The columns of movimenti, which venmo repeats in the same order.
std::string colonneGiornale(db::Database& database) {
    std::string elenco;
    for (const db::Colonna& c : database.infoTabella(db::movimenti::tabella).colonne) {
        elenco += (elenco.empty() ? "" : ", ") + db::identificatore(c.nome);
    }
    return elenco;
}

std::int64_t chiudi(db::Database& database) {
    const std::string colonne = colonneGiornale(database);
    const db::Valore chiuso(records::FlagMovimenti::bflag3Chiuso);
    db::Transazione transazione(database);
    const std::int64_t righe =
        database.exec("INSERT INTO venmo (" + colonne + ") SELECT " + colonne +
                          " FROM movimenti WHERE bflag3 = ? ORDER BY rowid",
                      {chiuso});
    database.exec("DELETE FROM movimenti WHERE bflag3 = ?", {chiuso});
    const db::Valore adesso(system::adesso());
    if (database.exec("UPDATE info SET dataOra = ? WHERE codInfo = 1", {adesso}) == 0) {
        database.exec("INSERT INTO info (codInfo, descrizione, dataOra, par1) "
                      "VALUES (1, 'CHIUSURA FISCALE', ?, 0)",
                      {adesso});
    }
    transazione.commit();
    return righe;
}

// The folder of the path the program was started by, links not followed;
// the program's own folder when it was started by its bare name.
QString cartellaDiAvvio(const char* argv0) {
    const QString avvio = QFile::decodeName(argv0);
    return avvio.contains(QLatin1Char('/')) ? QFileInfo(avvio).absolutePath()
                                            : QCoreApplication::applicationDirPath();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString file = QDir(cartellaDiAvvio(argv[0])).filePath("dati.mdb");
    try {
        const auto database = db::Database::apri(file);
        const std::int64_t righe = chiudi(*database);
        std::printf("Chiusura fiscale eseguita: %lld righe archiviate.\n",
                    static_cast<long long>(righe));
        return 0;
    } catch (const db::Errore& errore) {
        std::fprintf(stderr, "chiusura.exe: chiusura fiscale non eseguita: %s\n", errore.what());
        return 1;
    }
}
