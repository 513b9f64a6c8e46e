// The department keys rep(1..6) with their page keys avw and inw, and the
// PLU keys plu(1..32).
//
// A department key sells a department line at the amount typed before it or,
// with nothing typed, at the department's fixed price; a department whose
// fixed price is 0 sells nothing and fills the PLU keys with its articles. A
// PLU article key enters its article's code in the code box.

#include "sales/department_keys.h"

#include "core/db/query.h"
#include "core/db/schema_names.h"
#include "core/format/format.h"
#include "sales/code_entry.h"
#include "sales/sale_engine.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"

#include <QScopeGuard>
#include <algorithm>

namespace orvella {

namespace {

namespace r = db::reparti;

// What the department keys show of a department.
QString didascaliaReparto(int reparto, const QString& descrizione) {
    const QString caption = sales::abbreviaReparto(descrizione);
    // A department without a name shows its number.
    return caption.isEmpty() ? QStringLiteral("REPARTO %1").arg(reparto) : caption;
}

} // namespace

void ven02c::setto_reparti() {
    // Page 0 of the departments; the captions of the keys without a
    // department stay as they are.
    for (int i = 1; i <= sales::repartiPerPagina; ++i)
        rep[i].setEnabled(false);
    mostraReparti(0, false);
    records::RigaCorrente.codrep = 0;
    paginaReparti = 0;

    // Department 1 gives the PLU keys their first articles when it has the
    // fixed price 0; nothing is sold and nothing is said otherwise.
    records::RigaCorrente.eanrig = QStringLiteral("1");
    repartoPlu = 1;
    if (reparti2->findFirst("reparto = ?", {1}) && !reparti2->isNull(r::prezzo) &&
        reparti2->centesimi(r::prezzo) == 0) {
        paginaPlu = 0;
        caricaPlu(1);
    }
    records::RigaCorrente.tiporecord = records::TipoRecord::rigaArticolo;
    records::RigaCorrente.quantitaRiga = 1;
    eanw->clear();
}

void ven02c::azzeraReparti() {
    for (int i = 1; i <= sales::repartiPerPagina; ++i) {
        rep[i].setEnabled(false);
        rep[i].setCaption(QString());
    }
}

bool ven02c::mostraReparti(int pagina, bool svuota) {
    const int primo = pagina * sales::repartiPerPagina + 1;
    const std::vector<sales::RepartoTasto> reparti = sales::repartiDellaPagina(*db_, pagina);
    if (!reparti.empty() && svuota)
        azzeraReparti();
    for (const sales::RepartoTasto& r : reparti) {
        forms::MyCommandButton& tasto = rep[r.reparto - primo + 1];
        tasto.setCaption(didascaliaReparto(r.reparto, r.descrizione));
        tasto.setEnabled(true);
    }
    return !reparti.empty();
}

void ven02c::inw_Click() {
    // The next page that has departments, going back page by page; page 0 at
    // the latest, which shows its keys blank and disabled when it has none.
    int pagina = paginaReparti + 1;
    bool trovati = mostraReparti(pagina, true);
    while (!trovati && pagina > 0)
        trovati = mostraReparti(--pagina, true);
    if (!trovati)
        azzeraReparti();
    paginaReparti = pagina;
    records::RigaCorrente.codrep = 0;
    focusCodice();
}

void ven02c::avw_Click() {
    const int pagina = std::max(0, paginaReparti - 1);
    if (mostraReparti(pagina, true))
        paginaReparti = pagina;
    records::RigaCorrente.codrep = 0;
    focusCodice();
}

void ven02c::rep_Click(int Index) {
    const int reparto = paginaReparti * sales::repartiPerPagina + Index;
    records::RigaCorrente.eanrig = QString::number(reparto);
    repartoPlu = reparto;
    records::RigaCorrente.quantitaRiga = 1;

    // However the key ends (a line the database refuses included), the next
    // entry starts as an article on an empty box.
    const auto fine = qScopeGuard([this] {
        records::RigaCorrente.tiporecord = records::TipoRecord::rigaArticolo;
        records::RigaCorrente.quantitaRiga = 1;
        eanw->clear();
        focusCodice();
    });

    QString testo = eanw->text().trimmed();
    const bool quantitaPrima = testo.endsWith(u'x') || testo.endsWith(u'X');
    bool prezzoFisso = false;
    if (testo.isEmpty() || quantitaPrima) {
        if (quantitaPrima) {
            if (testo.size() == 1)
                testo.prepend(u'1');
            records::RigaCorrente.quantitaRiga = format::numeroIniziale(testo);
        }
        eanw->setText(testo);
        if (reparti2->findFirst("reparto = ?", {reparto}) && !reparti2->isNull(r::prezzo)) {
            const std::int64_t prezzo = reparti2->centesimi(r::prezzo);
            if (prezzo == 0) {
                // The department's articles on the PLU keys; nothing is sold.
                paginaPlu = 0;
                caricaPlu(reparto);
                return;
            }
            eanw->setText(testo + format::testoQuantita(format::euroDaCentesimi(prezzo)));
            prezzoFisso = true;
        }
    }

    // A typed amount follows the cents rule; the fixed price is in euro.
    controllaImporto(!prezzoFisso);
    if (!eanw->text().isEmpty()) {
        if (records::RigaCorrente.quantitaRiga == 0) {
            // A quantity that reads as 0 ("0,5X"): no unit price, nothing sold.
            ShowMsg(sales::msgImporto, vbCritical, this);
        } else {
            const std::int64_t importo = sales::importoCasella(eanw->text());
            records::RigaCorrente.tiporecord = records::TipoRecord::rigaReparto;
            eanw->setText(sales::testoPrezzoReparto(
                format::arrotondaCentesimi(importo / records::RigaCorrente.quantitaRiga)));
            carica();
        }
    }
}

// ------------------------------------------------------------- PLU keys

void ven02c::caricaPlu(int reparto) {
    const std::vector<sales::ArticoloPlu> articoli = sales::articoliPlu(*db_, reparto, paginaPlu);
    for (int i = 2; i <= 31; ++i) {
        forms::MyCommandButton& tasto = plu[i];
        const std::size_t n = static_cast<std::size_t>(i - 2);
        if (n < articoli.size()) {
            tasto.setCaption(sales::didascaliaPlu(articoli[n].desart, articoli[n].przpub));
            tasto.setTag(articoli[n].eanare);
        } else {
            tasto.setCaption(QString());
            tasto.setTag(QString());
        }
    }
    coloraPluReparto(reparto);
    if (!inCorso.vistaUltimo)
        focusCodice();
}

void ven02c::coloraPluReparto(int reparto) {
    coloraPlu(sales::colorePluReparto(reparto));
}

void ven02c::coloraPlu(quint32 colore) {
    for (int i = 1; i <= 32; ++i)
        plu[i].setBackColor(colore);
}

void ven02c::plu_Click(int Index) {
    if (Index == 1 || Index == 32) {
        paginaPlu = Index == 1 ? std::max(0, paginaPlu - 1) : paginaPlu + 1;
        caricaPlu(repartoPlu);
        return;
    }
    // A quantity typed before the key (3X) stays in front of the code.
    eanw->setText(eanw->text() + plu[Index].tag());
    int tasto = 13;
    eanw_KeyPress(tasto);
}

} // namespace orvella
