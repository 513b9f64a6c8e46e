#include "screens/shared/authorization_dialog.h"

#include "core/db/errore.h"
#include "core/password/password.h"
#include "core/records/current_operator.h"
#include "core/records/paths.h"
#include "customers/operators_db.h"
#include "platform/forms/look.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"

#include <array>

namespace orvella {
namespace {

constexpr int codiceSupervisore = 1;
constexpr int canc = 10;
constexpr quint32 sfondo = forms::rgb(0xBE, 0xE7, 0xF3);

const QString passwordErrata = QStringLiteral("Password errata...");

// The digit keys: the upper row 6 7 8 9 0, the lower 1 2 3 4 5, at these lefts.
constexpr std::array<int, 5> colonne{1080, 1920, 2760, 3600, 4440};
constexpr int rigaAlta = 1800;
constexpr int rigaBassa = 2500;

enum class Esito { Valida, Errata, NessunSupervisore };

// Checks the whole typed text against operator 1's password. A password still
// stored in the clear (an older database) that matched is rewritten as its
// hashes.
Esito verificaSupervisore(const QString& digitata) {
    auto db = db::Database::apri(records::PercorsiCassa.dbDati);
    const auto supervisore = customers::leggiCredenziali(*db, codiceSupervisore);
    if (!supervisore)
        return Esito::NessunSupervisore;
    // An empty box never matches, whatever is stored.
    if (digitata.isEmpty())
        return Esito::Errata;
    const password::Verifica verifica =
        password::verificaIntera(supervisore->passwordIntera, supervisore->password, digitata);
    if (!verifica.valida)
        return Esito::Errata;
    if (verifica.daRiscrivere) {
        try {
            customers::riscriviPassword(*db, codiceSupervisore, digitata);
        } catch (const db::Errore&) {
            // The password was right; the rewrite is tried again at the next
            // request, so a database that cannot be written now is ignored here.
        }
    }
    return Esito::Valida;
}

} // namespace

autorizza01::autorizza01() : Form(QStringLiteral("autorizza01"), 7380, 4680) {
    setCaption(QStringLiteral("Autorizza Operazione"));
    setBackColor(sfondo);
    setBorder(Border::Fixed);
    setControlBox(false);
    setStartUpPosition(StartUp::CenterOwner);

    Label1 = new forms::Label(this, QStringLiteral("Label1"), {203, 120, 6975, 735});
    Label1->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true));
    Label1->setBorderStyle(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setCaption(QStringLiteral("Non sei autorizzato ad effettuare questa operazione. "
                                      "Prego richiedere l'autorizzazione al responsabile."));

    Label2 = new forms::Label(this, QStringLiteral("Label2"), {1680, 960});
    Label2->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
    Label2->setCaption(QStringLiteral("Password del responsabile"));
    Label2->adjustSize();

    Text1 = new forms::TextBox(this, QStringLiteral("Text1"), {1163, 1200, 5025, 555});
    Text1->setFont(forms::vbFont(QStringLiteral("MS Sans Serif"), 18, true));
    Text1->setPasswordChar(u'*');
    Text1->setMaxLength(20);
    forms::collega(Text1->onKeyPress, this, &autorizza01::Text1_KeyPress);

    const QFont cifre = forms::vbFont(QStringLiteral("Trebuchet MS"), 18, true);
    for (int i = 0; i <= 9; ++i) {
        // 1 .. 5 below, 6 .. 9 and 0 above.
        const int colonna = i == 0 ? 4 : (i - 1) % 5;
        const int top = i >= 1 && i <= 5 ? rigaBassa : rigaAlta;
        forms::CommandButton& t =
            tasto.create(i, this, {colonne[std::size_t(colonna)], top, 840, 705});
        t.setCaption(QString::number(i));
        t.setFont(cifre);
        coloraTasto(t, sfondo, forms::rgb(0, 0, 0));
        t.setFocusPolicy(Qt::NoFocus); // the box keeps the focus, Enter confirms
    }
    forms::CommandButton& c = tasto.create(canc, this, {5280, 1800, 1095, 1400});
    c.setCaption(QStringLiteral("canc"));
    c.setFont(cifre);
    coloraTasto(c, forms::rgb(0xE9, 0x2B, 0x26), forms::rgb(0xFF, 0xFF, 0xFF));
    c.setFocusPolicy(Qt::NoFocus);
    forms::collega(tasto.onClick, this, &autorizza01::tasto_Click);

    const QFont tasti = forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true);
    Command1 =
        new forms::MyCommandButton(this, QStringLiteral("Command1"), {120, 3300, 3375, 1335});
    Command2 =
        new forms::MyCommandButton(this, QStringLiteral("Command2"), {3840, 3300, 3375, 1335});
    for (auto [key, caption] : {std::pair{Command1, "CONFERMA"}, std::pair{Command2, "ANNULLA"}}) {
        key->setCaption(QString::fromLatin1(caption));
        key->setFont(tasti);
        key->setBackColor(forms::rgb(0xB6, 0xD1, 0xF5));
    }
    forms::collega(Command1->onClick, this, &autorizza01::Command1_Click);
    forms::collega(Command2->onClick, this, &autorizza01::Command2_Click);
}

void autorizza01::Form_Load() {
    // The on-screen keyboards stand above every screen and would hide the
    // dialog's keys while taking no key themselves: they go when it closes,
    // so they go now.
    scaricaTastiere();
    Text1->setFocus(Qt::OtherFocusReason);
}

void autorizza01::Form_Unload(bool& cancel) {
    (void)cancel;
    scaricaTastiere();
}

void autorizza01::Text1_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        KeyAscii = 0;
        Command1_Click();
    }
}

void autorizza01::Command1_Click() {
    // A database that cannot answer throws: the guard tells why, nothing is
    // granted and the dialog stays.
    switch (verificaSupervisore(Text1->text())) {
    case Esito::NessunSupervisore:
        return; // no message: the way out is ANNULLA
    case Esito::Errata:
        ShowMsg(passwordErrata, vbCritical, this);
        return;
    case Esito::Valida:
        records::OperatoreCorrente.autorizzato = true;
        unload();
        return;
    }
}

void autorizza01::Command2_Click() {
    records::OperatoreCorrente.autorizzato = false;
    unload();
}

void autorizza01::tasto_Click(int Index) {
    if (Index == canc) {
        QString testo = Text1->text();
        if (!testo.isEmpty()) {
            testo.chop(1);
            Text1->setText(testo);
        }
        return;
    }
    Text1->setText(Text1->text() + QString::number(Index));
}

bool richiediAutorizzazione(QWidget* owner) {
    if (forms::formCaricato<autorizza01>())
        return false;
    records::OperatoreCorrente.autorizzato = false;
    autorizza01& dialogo = forms::schermo<autorizza01>();
    dialogo.setStartUpPosition(owner ? forms::Form::StartUp::CenterOwner
                                     : forms::Form::StartUp::CenterScreen);
    dialogo.showModal(owner);
    // Closed in any other way than by its keys: it still goes, so that the
    // next request starts afresh.
    if (forms::formCaricato<autorizza01>())
        forms::schermo<autorizza01>().unload();
    return records::OperatoreCorrente.autorizzato;
}

bool verificaPermesso(const sales::Permessi& permessi, sales::Permesso permesso, QWidget* owner) {
    if (permessi[static_cast<std::size_t>(permesso)])
        return true;
    return richiediAutorizzazione(owner);
}

} // namespace orvella
