#include "sales_shots.h"

#include "capture.h"
#include "installazione.h"
#include "platform/system/clock.h"
#include "platform/system/config.h"
#include "sales/sales_screen.h"
#include "shell/db/query.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>

namespace orvella::screenshot {

namespace {

struct Pannello {
    const char* variant;
    std::function<void(ven02c&)> mostra;
};

const Pannello pannelli[] = {
    {"home", [](ven02c& s) { s.eanw->setText(QStringLiteral("3X")); }},
    {"funzioni", [](ven02c& s) { s.mostraFunzioni(); }},
    {"pagamento", [](ven02c& s) { s.mostraPagamento(); }},
    {"totali", [](ven02c& s) { s.mostraTotali(); }},
    {"tessera", [](ven02c& s) { s.mostraTessera(); }},
    {"prezzo", [](ven02c& s) { s.mostraPrezzo(); }},
    {"info", [](ven02c& s) { s.mostraInfo(); }},
    {"descPrelievo",
     [](ven02c& s) {
         s.mostraFunzioni();
         s.prelievo->setLatched(true);
         s.mostraDescPrelievo();
     }},
};

// A demo session: the demo cashier on a till of printer type "2".
void sessione(const QString& dirCassa) {
    PercorsiCassa.dirCassa = dirCassa;
    PercorsiCassa.dbDati = dirCassa + QStringLiteral("dati.mdb");
    ImpostazioniCassa.codutente = ImpostazioniCassa.nrcassa = 1;
    ImpostazioniCassa.bannoc = orologio::oggi().year();
    ImpostazioniCassa.tipoporta = TipoPorta::epsonFp81;
    OperatoreCorrente.codcommesso = 2;
    OperatoreCorrente.dsccommesso = QStringLiteral("CASSIERE");
}

// Seven articles of the demo catalogue, the second one twice.
void battiRighe(ven02c& s) {
    db::Query articoli(s.database(),
                       "SELECT eanare, desart, przpub, codrep FROM codean WHERE tipart <> 2"
                       " ORDER BY desart LIMIT 7");
    double quantita = 1;
    while (articoli.next()) {
        RigaCorrente.tiporecord = TipoRecord::rigaArticolo;
        RigaCorrente.eanrig = articoli.valore(0).testo();
        RigaCorrente.descrizioneRiga = articoli.valore(1).testo();
        RigaCorrente.prezzoRiga = articoli.valore(2).centesimi();
        RigaCorrente.codrep = static_cast<int>(articoli.valore(3).intero());
        RigaCorrente.quantitaRiga = quantita;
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
    QTemporaryDir cartella;
    if (!scelto || !cartella.isValid())
        return false;
    orologio::imposta(QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
    if (!installazione::creaInstallazione(cartella.path(), QStringLiteral("1234"), true)
             .riuscito())
        return false;
    const QString dirCassa = installazione::dirCassa(cartella.path());
    config::impostaCartella(dirCassa);
    sessione(dirCassa);

    ven02c& s = forms::schermo<ven02c>();
    s.show();
    if (!s.isLoaded())
        return false;
    battiRighe(s);
    scelto->mostra(s);
    QCoreApplication::processEvents();
    const bool salvato = save(&s, file);
    s.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return salvato;
}

} // namespace orvella::screenshot
