/*
 * Carries out the recovery steps for a printer in trouble: settling an open receipt, restarting
 * the AXON driver and preparing a fiscal reprint. The force-close goes through the ordinary
 * dispatch, while the other two end the driver's programs below unita before starting one again.
 * The command file is where a document waits for the driver, so the preparation checks it first
 * and decides from that whether to remove it or to wait for it.
 */
#include "printing/printer_trouble.h"

#include "core/records/printer_type.h"
#include "printing/axon/axon_driver.h"
#include "printing/axon/axon_file.h"
#include "printing/printer_dispatch.h"
#include "printing/serial/serial_commands.h"

#include <QFile>
#include <QFileInfo>

namespace orvella::printing {

namespace {

void terminaDriver(const QString& unita) {
    axon::terminaProcessi(unita, {QString::fromLatin1(axon::nomeDriver)});
}

} // namespace

QList<QByteArray> comandiSbloccoXONXOFF() {
    return {serial::annulla, serial::saldoContanti};
}

QList<axon::Record> recordSbloccoAXON() {
    return {axon::Record("5/1/0////")};
}

Esito sbloccaScontrino(const Stampante& stampante) {
    return stampa(stampante, {.customSeriale = comandiSbloccoXONXOFF,
                              .axon = recordSbloccoAXON,
                              .xonxoff = comandiSbloccoXONXOFF});
}

bool riavviaAXON(const QString& unita, QString* errore) {
    terminaDriver(unita);
    const QString riprova = axon::percorsoDriverRiprova(unita);
    return axon::avviaDriverAxon(QFileInfo::exists(riprova) ? riprova : axon::percorsoDriver(unita),
                                 errore);
}

PreparazioneRistampa preparaRistampaFiscale(const Stampante& stampante, const QString& unita) {
    PreparazioneRistampa esito;
    const bool axon = stampante.tipoporta == records::TipoPorta::axon;
    // For the other printer types nothing counts as pending, so the command file is removed below
    // without being looked at.
    const std::optional<axon::InAttesa> pendente =
        axon ? axon::documentoInAttesa(stampante.fileAxon) : std::nullopt;
    esito.conservato = pendente && pendente->daConservare;
    if (!esito.conservato) {
        // A missing command file is no error: there is nothing pending.
        QFile::remove(stampante.fileAxon);
    }
    terminaDriver(unita);
    if (!axon) {
        return esito;
    }
    esito.driverAvviato = axon::avviaDriverAxon(axon::percorsoDriver(unita), &esito.errore);
    if (esito.conservato) {
        // A driver that did not start cannot take the file, so the document counts as waiting at
        // once and the timed wait is skipped.
        esito.inAttesa =
            !esito.driverAvviato || !axon::attendiPresa(stampante.fileAxon, axon::attesaPresaMs);
        if (!esito.inAttesa)
            esito.scontrinoPreso = pendente->scontrino;
    }
    return esito;
}

} // namespace orvella::printing
