// The open receipt on the sales screen: the line append (movim), the total
// (caltot), the grid and its window, the receipt number and the reload, and
// the preparation of the next receipt.

#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/db/transazione.h"
#include "core/format/format.h"
#include "platform/system/clock.h"
#include "printing/customer_display.h"
#include "sales/code_entry.h"
#include "sales/journal.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

#include <cstdlib>

namespace orvella {

namespace {

// The grid shows a header row and five lines.
constexpr int righeGriglia = 5;
// Grid columns (the fixed column first, then the query's columns).
constexpr int colonnaQuantita = 3;
constexpr int colonnaPrezzo = 4;

} // namespace

// ------------------------------------------------------------------ movim

void ven02c::movim() {
    const bool senzaTesto = records::RigaCorrente.descrizioneRiga.isEmpty();
    // A line amount beyond what stays exact in cents and what the printer's
    // fields hold (a quantity of 9.999 at a high price) is refused too.
    const bool fuoriMisura =
        std::abs(sales::importoRiga(records::RigaCorrente.quantitaRiga,
                                    records::RigaCorrente.prezzoRiga)) > sales::importoRigaMassimo;
    if (senzaTesto || fuoriMisura) {
        // No line: an article or department that the producer did not find.
        ShowMsg(senzaTesto ? QStringLiteral("ATTENZIONE!!! Articolo inesistente...")
                           : sales::msgImporto,
                vbCritical, this);
        if (ultimaRigaVisibile > righeGriglia) {
            finestraFino(ultimaRigaVisibile);
            aggiornaGriglia();
        }
        rigaScontabile = false;
        scontoVal1->setLatched(true);
        scontoPerc1->setLatched(true);
        abilitaScontiArticolo();
        return;
    }

    sales::ContestoRiga contesto;
    contesto.modoSconto = inCorso.modoSconto;
    contesto.tessera = inCorso.tesseraScontrino.testo();
    contesto.desrep = QStringLiteral(" ");
    if (reparti2->findFirst("reparto = ?", {records::RigaCorrente.codrep})) {
        const QString nome = reparti2->testo(db::reparti::descrizione);
        if (!nome.isEmpty())
            contesto.desrep = nome;
    }
    contesto.bannoc = records::ScontrinoCorrente.bannoc;
    contesto.bnumer = records::ScontrinoCorrente.bnumer;
    contesto.progressivo = records::ScontrinoCorrente.progressivo;
    contesto.codutente = records::ImpostazioniCassa.codutente;
    contesto.operatore = records::OperatoreCorrente.codcommesso;
    contesto.adesso = system::adesso();
    sales::RigaMovimento riga = sales::componiRiga(records::RigaCorrente, contesto);

    // The line and the open state in one durable commit: once movim returns
    // the line survives anything, and a failure writes neither.
    {
        db::Transazione transazione(*db_);
        sales::salvaStatoScontrino(*db_, records::ImpostazioniCassa.codutente, QStringLiteral("A"));
        sales::appendiRiga(db_, riga);
        transazione.commit();
    }
    records::ScontrinoCorrente.bns = riga.bns;
    records::ScontrinoCorrente.ultimoScontrino = records::ScontrinoCorrente.bnumer;
    records::ScontrinoCorrente.statoscontrino = "A";
    rw->clear();

    // The grid shows the receipt's last five lines; while the receipt has no
    // more than five, it shows them all.
    if (riga.bns > righeGriglia)
        finestraFino(riga.bns);
    else
        ultimaRigaVisibile = riga.bns;
    aggiornaGriglia();

    if (sales::perIlDisplay(records::RigaCorrente.descrizioneRiga,
                            records::ImpostazioniCassa.tipoporta))
        printing::aggiornaDisplay(shell::stampanteCassa(), records::RigaCorrente.descrizioneRiga,
                                  riga.totrig);
    caltot();
    if (inCorso.scontoPercTotaleAttivo)
        ricalcolaScontoPerc();

    rigaScontabile = sales::scontabile(riga, records::RigaCorrente.prezzoRiga);
    if (rigaScontabile) {
        scontoValArticoloAttivo = false;
        scontoPercArticoloAttivo = false;
    }
    scontoVal1->setLatched(!rigaScontabile);
    scontoPerc1->setLatched(!rigaScontabile);
    abilitaScontiArticolo();
}

// ------------------------------------------------------- total and grid

void ven02c::caltot() {
    movimenti->requery();
    const auto somma = sales::totaleScontrino(*db_, records::ScontrinoCorrente.bnumer,
                                              records::ScontrinoCorrente.bannoc);
    quantiw->setText(format::testoIntero(somma.quantita));
    totcow->setText(format::testoImporto(somma.totale));
    tot2w->setCaption(totcow->text());
    vedo();
}

void ven02c::vedo() {
    const int larghezze[] = {0, 0, 4400, 1000, 1300, 0};
    for (int c = 0; c < 6 && c < flex1->cols(); ++c)
        flex1->setColWidth(c, larghezze[c]);
    for (int c : {colonnaQuantita, colonnaPrezzo})
        flex1->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    for (int r = 1; r < flex1->rows(); ++r) {
        const double prezzo = format::numeroDecimale(flex1->textMatrix(r, colonnaPrezzo));
        flex1->setTextMatrix(r, colonnaPrezzo,
                             format::testoImporto(format::centesimiDaEuro(prezzo)));
    }
}

void ven02c::aggiornaGriglia() {
    // Only the rows the grid has room for are read.
    const db::PaginaElenco pagina =
        limiteGriglia ? db::leggiPagina(*db_, StatoElenco, righeGriglia, 0,
                                        QStringLiteral(" and bns >= ?"), {*limiteGriglia})
                      : db::leggiPagina(*db_, StatoElenco, righeGriglia);
    QList<QStringList> dati;
    for (const std::vector<db::Valore>& valori : pagina.righe) {
        QStringList riga;
        for (const db::Valore& v : valori)
            riga << v.testo();
        // The quantity as stored, in its shortest Italian form.
        riga[colonnaQuantita - 1] = format::testoQuantita(valori[colonnaQuantita - 1].reale());
        dati << riga;
    }
    flex1->fill(pagina.colonne, dati);
}

void ven02c::suw_Click() {
    scorriGriglia(ultimaRigaVisibile > righeGriglia ? -1 : 0);
}

void ven02c::giuw_Click() {
    scorriGriglia(ultimaRigaVisibile < records::ScontrinoCorrente.bns &&
                          records::ScontrinoCorrente.bns > righeGriglia
                      ? 1
                      : 0);
}

void ven02c::scorriGriglia(int passo) {
    if (passo != 0) {
        finestraFino(ultimaRigaVisibile + passo);
        aggiornaGriglia();
        vedo();
    }
    if (!inCorso.vistaUltimo)
        focusCodice();
}

void ven02c::finestraFino(int ultima) {
    ultimaRigaVisibile = ultima;
    limiteGriglia = ultima - (righeGriglia - 1);
}

void ven02c::rinumeraRighe() {
    const int righe = sales::rinumeraRighe(*db_, records::ScontrinoCorrente.bnumer,
                                           records::ScontrinoCorrente.bannoc);
    movimenti->requery();
    records::ScontrinoCorrente.bns = righe;
    finestraFino(righe);
}

// ------------------------------------------------------ receipt state

void ven02c::salvaStatoScontrino() {
    sales::salvaStatoScontrino(*db_, records::ImpostazioniCassa.codutente,
                               records::ScontrinoCorrente.statoscontrino.testo());
}

void ven02c::nuovoScontrino() {
    // The article discount keys go off with the last line (azzeraScontrino
    // leaves them alone).
    rigaScontabile = false;
    abilitaScontiArticolo();
    ricominciaScontrino();
    cal_saldo();
    mostraHome();
    ci->setEnabled(true);
    focusCodice();
    // The offers' piece counters start again from 0 with the next receipt.
    sales::azzeraContatoriOfferte(*db_);
    // A drawer document left pending behind this receipt comes next, as itself.
    riprendiDocumentoCassetto();
}

void ven02c::azzeraScontrino() {
    for (forms::MyCommandButton* k : {tot2w, bancow, cartew, ticketw, riticketw, contaw, restow})
        k->setCaption(QString());
    totcow->clear();

    records::ScontrinoCorrente.statoscontrino = "C";
    salvaStatoScontrino();

    inCorso = {};
    records::RigaCorrente.descrizioneRiga.clear();
    records::RigaCorrente.eanrig = QString();
    records::RigaCorrente.eanPrecedente = QString();
    records::RigaCorrente.tiporecord = records::TipoRecord::rigaArticolo;
    records::RigaCorrente.tipoPrecedente = records::TipoRecord::rigaArticolo;
    records::SelezioneCorrente.codcliente = 0;
    records::RigaCorrente.quantitaRiga = 0;
    records::RigaCorrente.prezzoRiga = 0;

    for (forms::MyCommandButton* k : {ultSco, fondo, versamento, prelievo})
        k->setLatched(false);
    scontoPerc2->setEnabled(true);
    for (forms::MyCommandButton* k : {scontoPerc1, scontoVal1, scontoPerc2, scontoVal2})
        k->setLatched(false);

    aggiornaCaption();
}

// ------------------------------------------------ numbering and reload

void ven02c::ricominciaScontrino() {
    records::ScontrinoCorrente.bnumer = 0;
    calcolo_numero();
    azzeraScontrino();
    leggo_scontrino();
}

void ven02c::calcolo_numero() {
    const auto numero = sales::calcolaNumero(*db_, records::ImpostazioniCassa.bannoc,
                                             records::ImpostazioniCassa.codutente, system::oggi());
    records::ScontrinoCorrente.bannoc = numero.bannoc;
    records::ScontrinoCorrente.bnumer = numero.bnumer;
    records::ScontrinoCorrente.progressivo = numero.progressivo;
}

void ven02c::leggo_scontrino() {
    const int righe = mostraScontrino();
    records::ScontrinoCorrente.statoscontrino = (righe == 0 || inCorso.vistaUltimo) ? "C" : "A";
    salvaStatoScontrino();
    associaTessera(inCorso.tesseraScontrino.testo());
}

int ven02c::mostraScontrino() {
    const int bnumer = records::ScontrinoCorrente.bnumer;
    const int bannoc = records::ScontrinoCorrente.bannoc;
    sales::impostaQuery(StatoElenco, bnumer, bannoc);
    movimenti.emplace(db_, db::Tabella{.nome = db::movimenti::tabella,
                                       .dove = "bnumer = ? AND bannoc = ?",
                                       .ordine = "bannoc, bnumer, bns",
                                       .parametri = {bnumer, bannoc}});
    totcow->clear();

    const auto letto = sales::leggiScontrino(*db_, bnumer, bannoc);
    if (letto.righe > 0)
        inCorso.tesseraScontrino = letto.tessera;

    ultimaRigaVisibile = letto.righe;
    if (letto.righe > righeGriglia)
        finestraFino(letto.righe);
    else
        limiteGriglia.reset();
    aggiornaGriglia();
    records::ScontrinoCorrente.bns = letto.righe + 1;

    vedo();
    caltot();
    return letto.righe;
}

} // namespace orvella
