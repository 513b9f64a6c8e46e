/*
 * Checks the till's global records, the reading of the printer type, the kinds of receipt line and
 * the operator's rights. The tests write straight into the global records, and a value stays there
 * until it is assigned again or azzeraRecord runs, so a test must set what it relies on.
 */
#include "core/records/records.h"
#include "support/printer_type_text.h"

#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace orvella;

TEST(Records, ResetGivesTheValuesAtProgramStart) {
    // Each field checked after the reset first gets a value other than its starting one; otherwise
    // a reset that skipped it would still pass.
    records::PercorsiCassa.dbRete = "/srv/cassa1/caselle.mdb";
    records::ImpostazioniCassa.tipoporta = records::TipoPorta::axon;
    records::ImpostazioniCassa.largScontrino = 32;
    records::OperatoreCorrente.autorizzato = true;
    records::ScontrinoCorrente.pagContanti = 1250;
    records::RigaCorrente.eanrig = "8001234567890";
    records::RigaCorrente.quantitaRiga = 1.5;
    records::SelezioneCorrente.chiamante[4] = "S";
    records::AggancioTastiera.flagTastieraNum[12] = "S";
    // The widget outlives the reset, so the null pointer at the end can only come from
    // azzeraRecord. A QWidget needs a QApplication, which the test program must have created
    // before.
    auto owner = std::make_unique<QWidget>();
    records::AggancioTastiera.formTastiera = owner.get();

    records::azzeraRecord();

    EXPECT_TRUE(records::PercorsiCassa.dbRete.isEmpty());
    EXPECT_EQ(records::ImpostazioniCassa.tipoporta, records::TipoPorta::nessuno);
    EXPECT_EQ(records::ImpostazioniCassa.largScontrino, 0);
    EXPECT_FALSE(records::OperatoreCorrente.autorizzato);
    EXPECT_EQ(records::ScontrinoCorrente.pagContanti, 0);
    // A reset code is thirteen blanks in its padded form, not a text of length zero.
    EXPECT_EQ(records::RigaCorrente.eanrig.riempito(), QString(13, u' '));
    EXPECT_EQ(records::RigaCorrente.quantitaRiga, 0.0);
    EXPECT_TRUE(records::SelezioneCorrente.chiamante[4].vuoto());
    // The whole array is walked, though only slot 12 was set.
    for (const auto& flag : records::AggancioTastiera.flagTastieraNum) {
        EXPECT_EQ(flag.riempito(), QStringLiteral(" "));
    }
    EXPECT_TRUE(records::AggancioTastiera.formTastiera.isNull());
}

TEST(Records, AKeyboardOwnerThatIsGoneReadsNull) {
    auto owner = std::make_unique<QWidget>();
    records::AggancioTastiera.formTastieraNum = owner.get();
    EXPECT_EQ(records::AggancioTastiera.formTastieraNum.data(), owner.get());
    // The record does not own the widget: its pointer turns null by itself when the widget is
    // destroyed, without a reset.
    owner.reset();
    EXPECT_TRUE(records::AggancioTastiera.formTastieraNum.isNull());
}

TEST(Records, NullPrinterTypeReadsAsOne) {
    // A null field counts as type 1, whereas a text that starts with a blank gives nessuno. The
    // value "9" has no named type here and is kept because the enum holds the character itself.
    struct Caso {
        QVariant campo;
        records::TipoPorta tipo;
        const char* testo; // as the settings screen writes it back
    } casi[] = {
        {QVariant(), records::TipoPorta::customSeriale, "1"},
        {QVariant(QStringLiteral("3")), records::TipoPorta::axon, "3"},
        {QVariant(4), records::TipoPorta::xonxoff, "4"},
        {QVariant(QStringLiteral("2")), records::TipoPorta::epsonFp81, "2"},
        // The field is one character: a longer text counts by its first one,
        // a blank or empty one is no type, any other character is kept.
        {QVariant(QStringLiteral("3 ")), records::TipoPorta::axon, "3"},
        {QVariant(QStringLiteral("12")), records::TipoPorta::customSeriale, "1"},
        {QVariant(QStringLiteral(" 3")), records::TipoPorta::nessuno, ""},
        {QVariant(QStringLiteral("")), records::TipoPorta::nessuno, ""},
        {QVariant(QStringLiteral("9")), static_cast<records::TipoPorta>(u'9'), "9"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo.toString().toStdString());
        // The value passes through the record, so reading, storing and writing back are checked
        // together.
        records::ImpostazioniCassa.tipoporta = records::tipoPortaDaCampo(c.campo);
        EXPECT_TRUE(records::ImpostazioniCassa.tipoporta == c.tipo);
        EXPECT_EQ(records::testoTipoPorta(records::ImpostazioniCassa.tipoporta), c.testo);
    }
}

TEST(Records, FixedLabelsFitTheCodeWidthAndKindsCountAsTheTotalSays) {
    for (const auto& e : records::TipoRecord::etichetteFisse) {
        // These labels must fit a code field of thirteen characters, which would cut a longer one.
        // The size is taken after fromUtf8, since in bytes an accented letter would count twice.
        EXPECT_LE(QString::fromUtf8(e.eanrig).size(), 13) << e.eanrig;
        EXPECT_GT(e.tiporecord, 10) << e.eanrig;
    }
    // Kind 21 counts in the total while its neighbours 20 and 22 do not, so a simple range cannot
    // replace this list.
    for (int tipo : {2, 3, 4, 5, 6, 7, 21}) {
        EXPECT_TRUE(records::TipoRecord::nelTotaleScontrino(tipo)) << tipo;
    }
    for (int tipo : {13, 14, 17, 18, 19, 20, 22, 24}) {
        EXPECT_FALSE(records::TipoRecord::nelTotaleScontrino(tipo)) << tipo;
    }
}

TEST(DirittiOperatore, TheTableHoldsFortyThreeDistinctColumns) {
    // A set drops duplicates, so a name written twice in place of another would lower the count.
    QSet<QString> nomi;
    for (const char* c : records::colonneDiritti) {
        nomi.insert(QString::fromUtf8(c));
    }
    EXPECT_EQ(nomi.size(), 43);
    EXPECT_TRUE(nomi.contains(QString::fromUtf8("società_gestione")));
}

TEST(DirittiOperatore, AllowsOnlyTheTextOneAndFailsClosed) {
    records::DatiDirittiOperatore diritti;
    EXPECT_FALSE(diritti.consentito("vendita")) << "no row read yet";

    // The values come in several types on purpose. Integer 1, text "1" and 1.0 all read as the
    // text "1"; true reads as "true" and " 1" keeps its blank, so both are refused. "ARCHIVI" must
    // answer for "archivi": the case of a column name does not count.
    diritti.carica({{"vendita", 1},
                    {"ARCHIVI", QStringLiteral("1")},
                    {QString::fromUtf8("società"), 1.0},
                    {"test_cassa", 0},
                    {"chiusura_fiscale", QVariant()},
                    {"articoli", 2},
                    {"clienti", QStringLiteral(" 1")},
                    {"offerte", true}});
    EXPECT_TRUE(diritti.rigaTrovata());
    struct Caso {
        const char* colonna;
        bool consentito;
    } casi[] = {
        {"vendita", true},        {"archivi", true},           {"società", true},
        {"test_cassa", false},    {"chiusura_fiscale", false}, {"articoli", false},
        {"clienti", false},       {"offerte", false},          {"iva", false}, // not in the row
        {"non_un_diritto", false}};                                            // not a right
    for (const auto& c : casi) {
        EXPECT_EQ(diritti.consentito(QString::fromUtf8(c.colonna)), c.consentito) << c.colonna;
    }

    // Clearing must also withdraw a right that was granted a moment ago.
    diritti.azzera();
    EXPECT_FALSE(diritti.rigaTrovata());
    EXPECT_FALSE(diritti.consentito("vendita"));
}
