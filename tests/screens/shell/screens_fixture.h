#pragma once
// The shell's screens on a real installation: a demo installation in a
// temporary folder that is the till's "drive" (the current folder) for the
// test, the till's clock fixed, every program-wide record fresh. Whatever
// screen a test leaves loaded is unloaded afterwards (running its unload).

#include "core/db/database.h"
#include "core/records/records.h"
#include "platform/forms/form.h"
#include "platform/forms/my_command_button.h"
#include "platform/system/clock.h"
#include "platform/system/config.h"
#include "screens/shell/till_panels.h"
#include "support/modal_helper.h"
#include "support/temp_installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace orvella::test {

class SchermiTest : public ::testing::Test {
protected:
    // 10.25.30 on 14 March 2026, as the clocks and captions show it.
    static QDateTime momento() { return {QDate(2026, 3, 14), QTime(10, 25, 30)}; }

    void SetUp() override {
        ASSERT_TRUE(installazione_.valida()) << installazione_.errore().toStdString();
        cartellaPrima_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(installazione_.cartella()));
        system::impostaOrologio(momento());
        records::azzeraRecord();
        db_ = db::Database::apri(installazione_.percorsoDatabase());
    }

    void TearDown() override {
        for (forms::Form* f : forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        db_.reset();
        QDir::setCurrent(cartellaPrima_);
        system::ripristinaOrologio();
        records::azzeraRecord();
    }

    // The operator as a good login leaves it.
    static void comeOperatore(int codice, const char* nome) {
        records::OperatoreCorrente.codcommesso = codice;
        records::OperatoreCorrente.dsccommesso = nome;
    }

    // Waits until the screen is the active window, so that focus events come.
    static void mostraAttivo(forms::Form& schermo) {
        schermo.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&schermo));
    }

    // The lamps of a till just opened on the demo installation, without a
    // network.
    static void controllaLampade(const PannelloCassa& p) {
        EXPECT_EQ(p.pv->caption(), "CASSA  1");
        EXPECT_EQ(p.pvo->caption(), "CASSA APERTA");
        EXPECT_EQ(p.pvo->backColor(), coloreVerde);
        EXPECT_EQ(p.pvc->caption(), "NON COLLEGATA");
        EXPECT_EQ(p.pvc->backColor(), coloreRosso);
    }

    QString valore(const char* sql, const db::Parametri& parametri = {}) {
        return db_->valore(sql, parametri).testo();
    }

    // Sets the three exits of orvella.conf to commands that append their name
    // to uscite.log in the test's folder.
    QString registraUscite() {
        const QString registro = QDir(installazione_.cartella()).filePath("uscite.log");
        for (const char* nome : {"disconnetti", "arresta", "spegni"})
            system::scriviConf(QStringLiteral("sistema/%1").arg(nome),
                               QStringLiteral("echo %1 >> '%2'").arg(nome, registro));
        return registro;
    }

    static QString leggiFile(const QString& percorso) {
        QFile file(percorso);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    InstallazioneTemporanea installazione_{true};
    std::shared_ptr<db::Database> db_;

private:
    QString cartellaPrima_;
};

} // namespace orvella::test
