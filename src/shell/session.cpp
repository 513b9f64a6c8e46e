#include "shell/session.h"

#include "printing/axon/axon_driver.h"
#include "platform/system/config.h"
#include "core/records/records.h"

#include <QDir>

namespace orvella::sessione {

void impostaPercorsi() {
    PercorsiCassa.unita = QDir::currentPath();
    PercorsiCassa.dirCassa = PercorsiCassa.unita + QStringLiteral("/orvella/");
    PercorsiCassa.dbDati = PercorsiCassa.dirCassa + QStringLiteral("dati.mdb");
    config::impostaCartella(PercorsiCassa.dirCassa);
}

void impostaFileAxon() {
    PercorsiCassa.fileAxon = PercorsiCassa.dirCassa + QStringLiteral("axon/scontrino.tx");
}

QString programmaDriverAxon() { return stampa::axon::percorsoDriver(); }

void terminaProgrammiEsterni() {
    // A program that will not end is left as it is: the shift goes on, as it
    // did when ending it failed.
    stampa::axon::terminaProcessi({QString::fromLatin1(stampa::axon::nomeAgenteAggiornamento),
                                   QString::fromLatin1(stampa::axon::nomeDriver)},
                                  Qt::CaseInsensitive);
}

bool avviaDriverAxon(QString* errore) {
    return stampa::axon::avviaDriverAxon(programmaDriverAxon(), errore);
}

} // namespace orvella::sessione
