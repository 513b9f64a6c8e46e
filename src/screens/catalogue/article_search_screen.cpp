#include "screens/catalogue/article_search_screen.h"

#include "catalogue/articles_db.h"
#include "catalogue/departments_db.h"
#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/forms.h"
#include "screens/catalogue/article_detail_screen.h"
#include "screens/catalogue/article_list_screen.h"
#include "screens/shared/archive_look.h"
#include "screens/shared/keyboard.h"
#include "screens/shared/message_box.h"
#include "shell/till.h"

namespace orvella {

lis01::lis01() : Form(QStringLiteral("lis01"), 11910, 8520) {
    forms::place(this, 45, 435);
    setCaption(QStringLiteral("Selezione Articoli"));
    setBackColor(sfondoArchivio);
    setBorder(Border::Fixed);
    setControlBox(false);
    Label1 = bandaTitolo(this, QStringLiteral("RICERCA ARTICOLI"), {0, 0, 11910, 525});

    const QFont caratteri = forms::vbFont(QStringLiteral("Times New Roman"), 14.25, true);
    etichettaArchivio(this, "Label2", "CODICE EAN", {240, 840, 4500, 375});
    eanw = new forms::TextBox(this, QStringLiteral("eanw"), {240, 1200, 4500, 555});
    etichettaArchivio(this, "Label3", "DESCRIZIONE", {240, 1920, 11430, 375});
    ricew = new forms::TextBox(this, QStringLiteral("ricew"), {240, 2280, 11430, 555});
    for (forms::TextBox* box : {eanw, ricew}) {
        box->setFont(caratteri);
        box->onGotFocus = [this, box] {
            evidenzia(box);
        };
    }
    agganciaCasellaNum(eanw, 5, this);
    agganciaCasella(ricew, 3, this);
    ricew->onKeyPress = [this](int& KeyAscii) {
        if (KeyAscii == forms::vbKeyReturn) {
            KeyAscii = 0;
            ri();
        }
    };

    etichettaArchivio(this, "Label4", "REPARTO", {240, 3000, 6000, 375});
    DBCombo1 = new forms::DataCombo(this, QStringLiteral("DBCombo1"), {240, 3360, 6000, 555});
    DBCombo1->setFont(caratteri);
    DBCombo1->onGotFocus = [this] {
        evidenzia(DBCombo1);
    };

    Frame1 = riquadroArchivio(this, "Frame1", "Tipologia articolo", {240, 4080, 11430, 900});
    const struct {
        forms::OptionButton** option;
        const char* nome;
        const char* testo;
        int left;
    } tipi[] = {{&Option1, "Option1", "Tutti", 240},
                {&Option4, "Option4", "Generici", 2400},
                {&Option3, "Option3", "Regalo", 4800},
                {&Option2, "Option2", "Acconti", 7000},
                {&Option5, "Option5", "PLU", 9300}};
    for (const auto& t : tipi) {
        *t.option =
            new forms::OptionButton(Frame1, QString::fromLatin1(t.nome), {t.left, 360, 2000, 420});
        (*t.option)->setCaption(QString::fromUtf8(t.testo));
        (*t.option)->setFont(forms::vbFont(QStringLiteral("Times New Roman"), 12, true));
    }
    Option1->setValue(true);

    Label23 = new forms::Label(this, QStringLiteral("Label23"), {240, 5280, 11430, 495});
    Label23->setCaption(QStringLiteral("ATTENZIONE !!! Elaborazione in corso ..."));
    Label23->setFont(caratteri);
    Label23->setForeColor(0x000000FF);
    Label23->setAlignment(Qt::AlignCenter);

    Command1 = tastoArchivio(this, "Command1", "ELENCO", {0, 6840, 3615, 1560});
    Command3 = tastoArchivio(this, "Command3", "NUOVO", {4148, 6840, 3615, 1560});
    Command2 = tastoArchivio(this, "Command2", "ESCI", {8295, 6840, 3615, 1560});
    Command1->onClick = [this] {
        ri();
    };
    forms::collega(Command3->onClick, this, &lis01::Command3_Click);
    forms::collega(Command2->onClick, this, &lis01::Command2_Click);
}

lis01& lis01::mostra(forms::Form* ritorno) {
    lis01& ricerca = forms::schermo<lis01>();
    ricerca.setChiamante(ritorno);
    ricerca.show();
    return ricerca;
}

db::Database& lis01::db() {
    return db::Database::inUso(db_, records::PercorsiCassa.dbDati);
}

void lis01::Form_Load() {
    forms::proteggi(this, [this] {
        ricew->clear();
        QList<forms::DataCombo::Row> reparti;
        for (const auto& [reparto, descrizione] : catalogue::repartiPerDescrizione(db()))
            reparti.append({descrizione, QString::number(reparto)});
        DBCombo1->setRows(reparti);
        DBCombo1->setBoundText(QString());
        Label23->setVisible(false);
        // Rights fail closed: NUOVO only with articoli_gestione.
        Command3->setEnabled(shell::leggiDiritti(db(), records::OperatoreCorrente.codcommesso)
                                 .consentito(QStringLiteral("articoli_gestione")));
        chiaro();
    });
}

void lis01::Form_Unload(bool& cancel) {
    (void)cancel;
    scaricaTastiere();
}

void lis01::chiaro() {
    eanw->setBackColor(coloreBianco);
    ricew->setBackColor(coloreBianco);
    DBCombo1->setBackColor(coloreBianco);
}

void lis01::evidenzia(QWidget* casella) {
    chiaro();
    if (casella == DBCombo1) {
        DBCombo1->setBackColor(coloreFocus);
    } else {
        static_cast<forms::TextBox*>(casella)->setBackColor(coloreFocus);
    }
}

std::optional<int> lis01::tipoScelto() const {
    const std::pair<const forms::OptionButton*, int> tipi[] = {
        {Option4, 1}, {Option3, 2}, {Option2, 3}, {Option5, 4}};
    for (const auto& [opzione, tipo] : tipi)
        if (opzione->value())
            return tipo;
    return std::nullopt;
}

void lis01::ri() {
    catalogue::FiltroArticoli filtro;
    filtro.codice = eanw->text();
    filtro.descrizione = ricew->text();
    if (const QString reparto = DBCombo1->boundText().trimmed(); !reparto.isEmpty()) {
        filtro.reparto = reparto.toInt();
    }
    filtro.tipo = tipoScelto();
    const catalogue::Condizione condizione = catalogue::condizioneFiltro(db(), filtro);
    if (!catalogue::esistonoArticoli(db(), condizione)) {
        ShowMsg(QStringLiteral("ATTENZIONE!!! Nessun articolo trovato..."), vbOKOnly + vbCritical,
                this);
        eanw->setFocus();
        return;
    }
    for (QWidget* tasto : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                           static_cast<QWidget*>(Command3)})
        tasto->setVisible(false);
    Label23->setVisible(true);
    repaint();
    art06& elenco = forms::schermo<art06>();
    elenco.impostaFiltroElenco(condizione.sql, condizione.parametri);
    elenco.setChiamante(chiamante());
    elenco.show();
    unload();
}

void lis01::Command3_Click() {
    // After the new article's save the search opens again over the same
    // screen; ANNULLA comes back to that screen.
    const QPointer<forms::Form> sotto = chiamante();
    unload();
    art15::apri(QString(), QStringLiteral("N"), sotto, [sotto] { lis01::mostra(sotto); });
}

void lis01::Command2_Click() {
    if (unload()) {
        tornaAlChiamante();
    }
}

} // namespace orvella
