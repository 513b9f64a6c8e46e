/*
 * Lets an operator in: the combo lists the operators, choosing one reads the stored password, and
 * login() checks the typed one against it before opening the home screen. Three values must agree
 * on the way: passwordOperatore_, the operatoreScelto_ it was read for, and the code the combo
 * gives at login. OperatoreCorrente carries the choice on to the home screen, which reads the
 * rights from it. The screen stays loaded during the shift, so whatever it keeps between two
 * logins has to be cleared or read again.
 */
#include "screens/shell/login_screen.h"

#include "core/db/database.h"
#include "core/password/password.h"
#include "core/records/records.h"
#include "customers/operators_db.h"
#include "platform/forms/forms.h"
#include "platform/system/exits.h"
#include "screens/shared/error_report.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "screens/shell/home_screen.h"
#include "screens/shell/till_panels.h"
#include "screens/shell/update_screen.h"
#include "shell/session.h"
#include "shell/till.h"

#include <QPainter>

namespace orvella {
namespace {

// The low byte is red and the third is blue, so 0x0000FFFF is full red plus full green. Read as
// RRGGBB it would be cyan.
constexpr quint32 coloreFuoco = 0x0000FFFF; // the focused input: yellow

const char* const msgSelezionare = "ATTENZIONE!!! Selezionare l'operatore desiderato...";
const char* const msgPassword = "ATTENZIONE!!! La Password inserita non è corretta...";
const char* const msgUscita = "L'uscita dal programma comporta la disconnessione di Windows.\r"
                              "Sei sicuro di voler procedere?";

} // namespace

com02::com02() : Form(QStringLiteral("com02"), 11910, 8520) {
    setCaption(QStringLiteral("ORVELLA -- GESTIONE VENDITA PER CASSA TOUCH-SCREEN"));
    setBackColor(0x00FFFFFF);
    forms::place(this, 45, 435);

    Frame1 = new forms::Frame(this, QStringLiteral("Frame1"), {4140, 2640, 7455, 2175});
    Frame1->setBackColor(0x001E8FF7);
    const QFont caption = forms::vbFont(QStringLiteral("Arial"), 14.25, true);
    Label1 = new forms::Label(Frame1, QStringLiteral("Label1"), {240, 480, 1800, 495});
    Label1->setCaption(QStringLiteral("UTENTE"));
    Label1->setFont(caption);
    Label2 = new forms::Label(Frame1, QStringLiteral("Label2"), {240, 1440, 1800, 495});
    Label2->setCaption(QStringLiteral("PASSWORD"));
    Label2->setFont(caption);

    DBCombo1 = new forms::DataCombo(Frame1, QStringLiteral("DBCombo1"), {2160, 240, 5000, 615});
    DBCombo1->setFont(forms::vbFont(QStringLiteral("Arial"), 18, true));
    forms::collega(DBCombo1->onGotFocus, this, &com02::DBCombo1_GotFocus);
    // The choice must reach scegliOperatore, because login() never reads the password itself:
    // without this call every login would be refused.
    forms::collega(DBCombo1->onClick, this, &com02::scegliOperatore);
    forms::collega(DBCombo1->onKeyDown, this, &com02::casella_KeyDown);

    passw = new forms::TextBox(Frame1, QStringLiteral("passw"), {2160, 1320, 5000, 615});
    passw->setPasswordChar(u'*');
    passw->setFont(forms::vbFont(QStringLiteral("Arial Black"), 21.75, true));
    forms::collega(passw->onGotFocus, this, &com02::passw_GotFocus);
    forms::collega(passw->onKeyDown, this, &com02::casella_KeyDown);
    forms::collega(passw->onKeyPress, this, &com02::passw_KeyPress);
    forms::collega(passw->onClick, this, &com02::passw_Click);

    Command4 = tastoShell(this, "Command4", "LOGIN", {5955, 5280, 2700, 1035}, 15.75);
    forms::collega(Command4->onClick, this, &com02::login);
    Command1 = tastoShell(this, "Command1", "USCITA", {8880, 5280, 2685, 1035}, 15.75);
    forms::collega(Command1->onClick, this, &com02::uscita);
}

com02::~com02() = default;

void com02::DBCombo1_GotFocus() {
    chiaro();
    DBCombo1->setBackColor(coloreFuoco);
}

void com02::passw_GotFocus() {
    chiaro();
    passw->setBackColor(coloreFuoco);
}

void com02::passw_KeyPress(int& KeyAscii) {
    // Return is consumed by setting KeyAscii to 0 before login() runs, so the box does not go on
    // to treat it as typed input.
    if (KeyAscii == forms::vbKeyReturn) {
        KeyAscii = 0;
        login();
    }
}

void com02::passw_Click() {
    apriTastieraPassword(this); // whatever tastVirt says
}

void com02::casella_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    tastoUscita(KeyCode);
}

void com02::paintEvent(QPaintEvent* e) {
    // The base class paints first; drawn before it, the texts could be covered by the form's own
    // background.
    Form::paintEvent(e);
    // The background picture: the program's name over the white window.
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0x1F, 0x4E, 0x8C));
    p.setFont(forms::vbFont(QStringLiteral("Arial Black"), 48));
    p.drawText(QRect(forms::twips(600), forms::twips(450), forms::twips(10800), forms::twips(1200)),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ORVELLA"));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setFont(forms::vbFont(QStringLiteral("Arial"), 14.25, true));
    p.drawText(QRect(forms::twips(630), forms::twips(1650), forms::twips(10800), forms::twips(450)),
               Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("GESTIONE VENDITA PER CASSA TOUCH-SCREEN"));
}

void com02::chiaro() {
    DBCombo1->setBackColor(forms::vbWindowBackground);
}

void com02::Form_Load() {
    // Fills PercorsiCassa, so it must precede the opening of dbDati.
    shell::impostaPercorsi();
    try {
        db_ = db::Database::apri(records::PercorsiCassa.dbDati);
        caricaOperatori();
    } catch (const db::Errore& errore) {
        // Nothing is created in the database's place: the list stays empty
        // and the operator is told as soon as the screen shows.
        db_.reset();
        // Only stored here, as the screen is not visible yet; Form_Activate shows it. With db_
        // reset, rileggiOperatori does nothing until a connection exists.
        avvisoDatabase_ = descriviErrore(errore);
    }
}

void com02::Form_Activate() {
    // Read at every activation, so operators added or changed during a shift appear when the
    // screen comes back.
    rileggiOperatori();
    // An update undone by its script is told once, at the start after it.
    avvisaRipristino(this);
    if (avvisoDatabase_.isEmpty()) {
        return;
    }
    // The text is emptied before the box opens: an activation that follows the closing of the box
    // finds nothing left to tell, and the message appears once.
    const QString causa = std::exchange(avvisoDatabase_, QString());
    mostraErrore(causa, this);
}

void com02::Form_Unload(bool& cancel) {
    (void)cancel;
    scaricaTastiera();
}

void com02::Form_KeyDown(int& KeyCode, int Shift) {
    (void)Shift;
    tastoUscita(KeyCode);
}

// Needs an open db_, which it dereferences. The rows are built in full and handed over in one
// call, so a read that throws leaves the previous list in place. Each row pairs the name, cut to
// 30 characters, with the code as text: code 7 becomes "7", which boundText().toInt() turns back
// into 7.
void com02::caricaOperatori() {
    QList<forms::DataCombo::Row> righe;
    for (const customers::OperatoreElenco& o : customers::elencoOperatori(*db_)) {
        righe.append({o.dsccommesso.left(30), QString::number(o.codcommesso)});
    }
    DBCombo1->setRows(righe);
}

void com02::rileggiOperatori() {
    if (!db_) {
        return;
    }
    try {
        caricaOperatori();
    } catch (const db::Errore&) {
        // As at the load, a list that cannot be read is not told: it stays
        // as it was, and the next showing tries again.
    }
}

// Forgets the previous password before reading the new one. If the read fails, the operator is not
// found or the stored password is empty, passwordOperatore_ stays empty and login() refuses.
void com02::scegliOperatore() {
    records::OperatoreCorrente.dsccommesso = DBCombo1->text();
    passwordOperatore_.reset();
    operatoreScelto_ = DBCombo1->boundText().toInt();
    forms::proteggi(this, [this] {
        const auto operatore = customers::leggiCredenziali(
            db::Database::inUso(db_, records::PercorsiCassa.dbDati), operatoreScelto_);
        if (!operatore) {
            return;
        }
        records::OperatoreCorrente.dsccommesso = operatore->dsccommesso;
        // An operator without a password cannot log in.
        if (!operatore->password.isEmpty()) {
            passwordOperatore_ = operatore->password;
        }
    });
}

void com02::login() {
    // Set before the home screen opens, because its load reads the rights by this code and shows
    // this name.
    records::OperatoreCorrente.codcommesso = DBCombo1->boundText().toInt();
    records::OperatoreCorrente.dsccommesso = DBCombo1->text();
    if (DBCombo1->text().isEmpty()) {
        ShowMsg(QString::fromUtf8(msgSelezionare), vbCritical, this);
        DBCombo1->setFocus();
        return;
    }
    const QString digitata = passw->text();
    // The code comparison ties the password to the operator on display: if it was read for 7 and
    // the combo now gives 3, the check is not even tried. Every refusal ends in the same message,
    // so it does not tell which condition failed.
    if (!digitata.isEmpty() && passwordOperatore_ &&
        operatoreScelto_ == records::OperatoreCorrente.codcommesso) {
        const password::Verifica verifica = password::verificaLogin(*passwordOperatore_, digitata);
        if (verifica.valida) {
            if (verifica.daRiscrivere) {
                riscriviPassword(operatoreScelto_, *passwordOperatore_);
            }
            scaricaTastiera();
            avviaSessione();
            return;
        }
    }
    ShowMsg(QString::fromUtf8(msgPassword), vbCritical, this);
    passw->setFocus();
}

// Stores the password again and reads back what the database now holds, so that a later login
// without a new choice compares with the current value. A failure is told by proteggi and the
// login goes on. The caller passes passwordOperatore_'s own string as chiara, so chiara must not
// be read after the assignment.
void com02::riscriviPassword(int codcommesso, const QString& chiara) {
    forms::proteggi(this, [&] {
        db::Database& db = db::Database::inUso(db_, records::PercorsiCassa.dbDati);
        customers::riscriviPassword(db, codcommesso, chiara);
        if (const auto operatore = customers::leggiCredenziali(db, codcommesso))
            passwordOperatore_ = operatore->password;
    });
}

// The password box is emptied first because this screen stays loaded behind the home screen.
// Ending the outside programs comes before the driver start, so that the call cannot reach the
// driver just started, and the port type is read before it is tested.
void com02::avviaSessione() {
    passw->clear();
    forms::schermo<main>().show();
    shell::terminaProgrammiEsterni();
    forms::proteggi(this, [this] {
        shell::leggiTipoPorta(db::Database::inUso(db_, records::PercorsiCassa.dbDati));
    });
    if (records::ImpostazioniCassa.tipoporta == records::TipoPorta::axon) {
        // A driver that cannot be started is not told: the shift goes on and
        // the printer's documents wait for it.
        shell::avviaDriverAxon();
    }
}

void com02::uscita() {
    // Calls the full form because the text alignment here is 2, which the short ShowMsg does not
    // offer. Any result other than Yes leaves the program running.
    if (forms::schermo<frmMsgBox>().ShowMsg(QString::fromUtf8(msgUscita), vbYesNo, titoloMessaggi,
                                            this, 2, -1, -1) != vbYes) {
        return;
    }
    // Each exit runs whatever orvella.conf sets for it; one that fails (or is
    // not set) is passed over and the program stays at this screen.
    for (system::Uscita u :
         {system::Uscita::Disconnetti, system::Uscita::Arresta, system::Uscita::Spegni}) {
        system::esci(u);
    }
}

// F7 unloads the screen directly, without the question that USCITA asks and without running the
// system exits. Both input boxes and the form pass their keys here, so it works wherever the focus
// is among them.
void com02::tastoUscita(int KeyCode) {
    if (KeyCode == forms::vbKeyF7) {
        unload();
    }
}

} // namespace orvella
