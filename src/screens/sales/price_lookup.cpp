// The price lookup: VISUALIZZA PREZZO opens the frame visualizza; a code
// found closes the frame and opens the article screen art15 on it, over the
// sales screen, which shows again when art15 closes.
//
// The code typed or scanned into riceanw is trimmed, must be a number of at
// most 13 characters ("12,5", a number in the Italian form, passes and is
// simply not found), and is looked up exactly, padded with "0" in front to 13
// characters: an in-store code carrying a weight or price is found only when
// an article has that very code. The article set is read again first, so an
// article added since the screen opened is found, here and by the sale engine
// from then on. The lookup neither reads nor changes the open receipt.

#include "core/format/format.h"
#include "sales/code_entry.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/sales/sales_screen.h"
#include "screens/shared/message_box.h"

namespace orvella {

namespace {

// The code to look up for the box's trimmed text, completed as the code box
// completes it; none when the text is empty, longer than a code or not a
// number.
std::optional<QString> codiceDaCercare(const QString& testo) {
    const QString codice = sales::completaCodice(testo);
    if (testo.isEmpty() || codice.isEmpty() || !format::numeroItaliano(testo))
        return std::nullopt;
    return codice;
}

} // namespace

void ven02c::articolo_Click() {
    if (!permesso(sales::Permesso::articoli))
        return;
    mostraPrezzo();
}

void ven02c::riceanw_KeyPress(int& KeyAscii) {
    if (KeyAscii != 13)
        return;
    KeyAscii = 0;
    Command3_Click();
}

void ven02c::Command3_Click() {
    const QString testo = riceanw->text().trimmed();
    riceanw->setText(testo);
    const std::optional<QString> codice = codiceDaCercare(testo);
    if (!codice) {
        ShowMsg(QStringLiteral("Qui devi inserire solo il codice EAN..."), vbOKOnly + vbInformation,
                this);
        return;
    }
    records::RigaCorrente.eanrig = *codice;
    codean->requery();
    if (!codean->findFirst("eanare = ?", {*codice})) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Codice EAN non trovato ..."),
                vbOKOnly + vbInformation, this);
        return;
    }
    records::SelezioneCorrente.modoArticolo = QString();
    riceanw->clear();
    chiudiRiquadro();
    art15::apri(*codice, QString(), this);
}

void ven02c::Command4_Click() {
    chiudiRiquadro();
}

} // namespace orvella
