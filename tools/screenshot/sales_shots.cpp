#include "sales_shots.h"

#include "capture.h"
#include "core/db/query.h"
#include "screens/sales/sales_screen.h"
#include "screens/shell/home_screen.h"

#include <QCoreApplication>
#include <functional>

namespace orvella::screenshot {

namespace {

struct Pannello {
    const char* variant;
    std::function<void(ven02c&)> mostra;
};

const Pannello pannelli[] = {
    {"home",
     [](ven02c& s) {
         s.eanw->setText(QStringLiteral("3X"));
     }},
    {"funzioni",
     [](ven02c& s) {
         s.mostraFunzioni();
     }},
    {"pagamento",
     [](ven02c& s) {
         s.mostraPagamento();
     }},
    {"totali",
     [](ven02c& s) {
         s.mostraTotali();
     }},
    // The payment panel with a debit card and cash entered, and the totals
    // after one closed receipt.
    {"pagamentoImporti",
     [](ven02c& s) {
         s.pagam->click();
         s.contaw->setCaption(QStringLiteral("10,00"));
         s.pagBan->click();
     }},
    {"totaliDopoChiusura",
     [](ven02c& s) {
         s.contw->click();
         s.mostraTotali();
         s.cal_saldo();
     }},
    // The home panel with 10 % off the last article (its key down, the other
    // one off), and the payment panel with 5 % and 2,00 off the subtotal;
    // the cashier given the rights, so that no supervisor is asked.
    {"scontoArticolo",
     [](ven02c& s) {
         s.permessi[std::size_t(sales::Permesso::scontoArticoli)] = true;
         s.eanw->setText(QStringLiteral("10"));
         s.scontoPerc1->click();
     }},
    {"scontoTotale",
     [](ven02c& s) {
         s.permessi[std::size_t(sales::Permesso::scontoTotale)] = true;
         s.pagam->click();
         s.eanw->setText(QStringLiteral("5"));
         s.scontoPerc2->click();
         s.eanw->setText(QStringLiteral("200"));
         s.scontoVal2->click();
     }},
    {"tessera",
     [](ven02c& s) {
         s.mostraTessera();
     }},
    {"prezzo",
     [](ven02c& s) {
         s.mostraPrezzo();
     }},
    {"info",
     [](ven02c& s) {
         s.mostraInfo();
     }},
    {"descPrelievo",
     [](ven02c& s) {
         // A withdrawal of 50,00 being described: the other keys off.
         s.mostraFunzioni();
         s.abilitaTasti(false, s.prelievo);
         s.prelievo->setLatched(true);
         s.eanw->setText(QStringLiteral("50,00"));
         s.mostraDescPrelievo();
         s.prelw->setText(QStringLiteral("VERSAMENTO IN BANCA"));
     }},
};

// Seven articles of the demo catalogue, the second one twice.
void battiRighe(ven02c& s) {
    db::Query articoli(s.database(),
                       "SELECT eanare, desart, przpub, codrep FROM codean WHERE tipart <> 2"
                       " ORDER BY desart LIMIT 7");
    double quantita = 1;
    while (articoli.next()) {
        records::RigaCorrente.tiporecord = records::TipoRecord::rigaArticolo;
        records::RigaCorrente.eanrig = articoli.valore(0).testo();
        records::RigaCorrente.descrizioneRiga = articoli.valore(1).testo();
        records::RigaCorrente.prezzoRiga = articoli.valore(2).centesimi();
        records::RigaCorrente.codrep = static_cast<int>(articoli.valore(3).intero());
        records::RigaCorrente.quantitaRiga = quantita;
        s.movim();
        quantita = quantita == 1 ? 2 : 1;
    }
}

} // namespace

QStringList salesVariants() {
    QStringList list;
    for (const Pannello& p : pannelli)
        list << QString::fromLatin1(p.variant);
    return list;
}

bool drawSales(const QString& variant, const QString& file) {
    const Pannello* scelto = nullptr;
    for (const Pannello& p : pannelli)
        if (variant == QLatin1String(p.variant))
            scelto = &p;
    if (!scelto || !forms::formCaricato<main>())
        return false;
    forms::schermo<main>().vendita->click();
    if (!forms::formCaricato<ven02c>())
        return false;
    ven02c& s = forms::schermo<ven02c>();
    // The pictures send nothing to a printer's display.
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::epsonFp81;
    battiRighe(s);
    scelto->mostra(s);
    QCoreApplication::processEvents();
    const bool salvato = save(&s, file);
    s.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return salvato;
}

} // namespace orvella::screenshot
