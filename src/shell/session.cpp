/*
 * Sets the program-wide paths and ends or starts the outside programs found below them.
 * impostaPercorsi has to run first, because the other functions build on the unita or dirCassa it
 * stores.
 */
#include "shell/session.h"

#include "core/records/records.h"
#include "platform/system/config.h"
#include "printing/axon/axon_driver.h"
#include "printing/axon/axon_file.h"

#include <QDir>

namespace orvella::shell {

// Each path extends the one before, so the order of the assignments matters. Started in /till,
// dbDati becomes /till/orvella/dati.mdb; the closing slash of dirCassa is needed because the file
// name is appended directly.
void impostaPercorsi() {
    records::PercorsiCassa.unita = QDir::currentPath();
    records::PercorsiCassa.dirCassa = records::PercorsiCassa.unita + QStringLiteral("/orvella/");
    records::PercorsiCassa.dbDati = records::PercorsiCassa.dirCassa + QStringLiteral("dati.mdb");
    system::impostaCartellaConf(records::PercorsiCassa.dirCassa);
}

void impostaFileAxon() {
    records::PercorsiCassa.fileAxon = printing::axon::percorsoFile(records::PercorsiCassa.dirCassa);
}

QString programmaDriverAxon() {
    return printing::axon::percorsoDriver(records::PercorsiCassa.unita);
}

void terminaProgrammiEsterni() {
    // A program that will not end is left as it is: the shift goes on, as it
    // did when ending it failed.
    printing::axon::terminaProcessi(records::PercorsiCassa.unita,
                                    {QString::fromLatin1(printing::axon::nomeAgenteAggiornamento),
                                     QString::fromLatin1(printing::axon::nomeDriver)},
                                    Qt::CaseInsensitive);
}

bool avviaDriverAxon(QString* errore) {
    return printing::axon::avviaDriverAxon(programmaDriverAxon(), errore);
}

} // namespace orvella::shell
