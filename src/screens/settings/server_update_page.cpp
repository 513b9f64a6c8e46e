// The page "Aggiornamento server" of info01: what the last server update
// brought (info rows 3 to 11), and the key that counts the updates waiting in
// this till's mailbox and, on the operator's Yes, ends the server-update
// agent so that it delivers them, then looks again.
//
// Up to three attempts per press, each a question, the agent ended and a wait
// of Timer1 (10 seconds) before the next count. The waits run on the timer:
// the screen answers meanwhile, the key stays disabled and shows "ATTENDERE
// PREGO ..." from the first ending of the agent to the end of the attempts.

#include "core/format/date_text.h"
#include "core/format/number_text.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "platform/system/clock.h"
#include "printing/axon/axon_driver.h"
#include "screens/settings/general_data_controls.h"
#include "screens/settings/general_data_screen.h"
#include "screens/shared/message_box.h"
#include "settings/general_data_db.h"

namespace orvella {

using namespace info01_controlli;

namespace {

const char* const captionAggiorna = "Aggiornamento da server";
const char* const captionAttendere = "ATTENDERE PREGO ...";
const char* const msgNessuno = "Non ci sono aggiornamenti dal server...";
const char* const msgCompletato = "Aggiornamento completato!";
const char* const msgTroppoLungo = "L'aggiornamento sta durando più del previsto. Attendere...";
constexpr int attesaMs = 10000;
constexpr int tentativiMassimi = 3;

QString domanda(const shell::AggiornamentiInAttesa& n) {
    return QStringLiteral("Ci sono da aggiornare %1 articoli - %2 offerte - %3 reparti - %4 "
                          "tessere clienti. Vuoi procedere ?")
        .arg(n.articoli)
        .arg(n.offerte)
        .arg(n.reparti)
        .arg(n.tessere);
}

} // namespace

void info01::creaAggiornamento() {
    const quint32 fondo = 0x00FDF2C1;
    Frame5 =
        riquadro(agg, "Frame5", "Ultima Aggiornamento da Server", {1200, 360, 7095, 1815}, fondo);
    etichettaDataOra(Frame5);
    vlsGw = casellaInfo(Frame5, "vlsGw", 360, 10);
    vlsHw = casellaInfo(Frame5, "vlsHw", 1080, 8);
    aggInfoR = tastoInserisci(Frame5, "aggInfoR", 5520);
    forms::collega(aggInfoR->onClick, this, &info01::aggInfoR_Click);

    Frame4 =
        riquadro(agg, "Frame4", "Dettagli Ultimo Aggiornamento", {1200, 2400, 7095, 4935}, fondo);
    const struct {
        forms::TextBox* info01::*membro;
        const char* etichetta;
        const char* nome;
        int lunghezza;
    } righe[] = {
        {&info01::artw, "Num. articoli", "artw", 10}, {&info01::offw, "Num. offerte", "offw", 8},
        {&info01::repw, "Num. reparti", "repw", 8},   {&info01::comw, "Num. commessi", "comw", 8},
        {&info01::tesw, "Num. tessere", "tesw", 8},   {&info01::aliw, "Num. aliquote", "aliw", 8},
        {&info01::socw, "Società", "socw", 8},        {&info01::infw, "Informazioni", "infw", 8},
        {&info01::altw, "Altro", "altw", 8},
    };
    int top = 360;
    for (const auto& r : righe) {
        etichetta(Frame4, r.etichetta, {480, top + 30, 2640, 435});
        this->*r.membro = casellaInfo(Frame4, r.nome, top, r.lunghezza, 3240);
        top += 480;
    }

    aggiornaVLS = tastoPagina(agg, "aggiornaVLS", captionAggiorna, {1800, 7560, 5655, 1095});
    forms::collega(aggiornaVLS->onClick, this, &info01::aggiornaVLS_Click);
    Timer1 = new forms::Timer(this, QStringLiteral("Timer1"), attesaMs);
    Timer1->setEnabled(false);
    forms::collega(Timer1->onTimer, this, &info01::Timer1_Timer);
}

void info01::caricaAggiornamento() {
    const auto righe = settings::leggiInfo(database());
    forms::TextBox* const conteggi[] = {artw, offw, repw, comw, tesw, aliw, socw, infw, altw};
    for (int codInfo = 3; codInfo <= 11; ++codInfo) {
        forms::TextBox* casella = conteggi[codInfo - 3];
        const auto riga = righe.find(codInfo);
        if (riga == righe.end()) {
            casella->setText(QStringLiteral("0"));
            aggInfoR->setVisible(true);
            continue;
        }
        casella->setText(format::testoIntero(double(riga->second.par1)));
        if (codInfo == 11) {
            vlsGw->setText(format::testoData(riga->second.dataOra.date()));
            vlsHw->setText(format::testoOra(riga->second.dataOra.time()));
        }
    }
    const QDateTime adesso = system::adesso();
    if (vlsGw->text().trimmed().isEmpty())
        vlsGw->setText(format::testoData(adesso.date()));
    if (vlsHw->text().trimmed().isEmpty())
        vlsHw->setText(format::testoOra(adesso.time()));
    repaint();
}

// The waiting updates into inAttesa_; false (told) when the mailbox cannot
// be read.
bool info01::contaAggiornamenti() {
    return forms::proteggi(
        this, [this] { inAttesa_ = shell::contaAggiornamenti(records::PercorsiCassa.dbRete); });
}

void info01::aggiornaVLS_Click() {
    aggiornaVLS->setEnabled(false);
    tentativi_ = 0;
    if (!contaAggiornamenti()) {
        fineAggiornamento();
        return;
    }
    tentativo();
}

// One attempt on the counts just made.
void info01::tentativo() {
    if (inAttesa_.totale() == 0) {
        ShowMsg(QString::fromUtf8(tentativi_ == 0 ? msgNessuno : msgCompletato), vbInformation,
                this);
        fineAggiornamento();
        return;
    }
    if (ShowMsg(domanda(inAttesa_), vbYesNo, this) != vbYes) {
        fineAggiornamento();
        return;
    }
    // Only this till's agent is ended: a program of that name, in that very
    // letter case, whose file lies below the till's folder.
    printing::axon::terminaProcessi(records::PercorsiCassa.unita,
                                    {QString::fromLatin1(printing::axon::nomeAgenteAggiornamento)},
                                    Qt::CaseSensitive);
    aggiornaVLS->setCaption(QString::fromUtf8(captionAttendere));
    Timer1->setEnabled(true);
}

void info01::Timer1_Timer() {
    Timer1->setEnabled(false);
    ++tentativi_;
    if (!contaAggiornamenti()) {
        fineAggiornamento();
        return;
    }
    if (tentativi_ < tentativiMassimi) {
        tentativo();
        return;
    }
    if (inAttesa_.totale() == 0) {
        ShowMsg(QString::fromUtf8(msgCompletato), vbInformation, this);
    } else {
        repaint();
        ShowMsg(QString::fromUtf8(msgTroppoLungo), vbInformation, this);
    }
    fineAggiornamento();
}

void info01::fineAggiornamento() {
    Timer1->setEnabled(false);
    aggiornaVLS->setCaption(QString::fromUtf8(captionAggiorna));
    aggiornaVLS->setEnabled(true);
}

} // namespace orvella
