#include "platform/system/config.h"
#include "platform/system/exits.h"
#include "support/temp_config.h"

#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

using namespace orvella;
using system::Uscita;

namespace {

class Exits : public ::testing::Test {
protected:
    // A command that only notes that it ran.
    QString annota(const QString& parola) const {
        return QStringLiteral("printf '%1\\n' >> '%2'").arg(parola, registro);
    }
    QByteArray annotati() const {
        QFile file(registro);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    test::TempConfig conf;
    QString registro = conf.percorso("uscite.log");
};

TEST_F(Exits, EachExitRunsItsOwnCommandInTheOrderAsked) {
    system::scriviConf("sistema/disconnetti", annota("disconnetti"));
    system::scriviConf("sistema/arresta", annota("arresta"));
    system::scriviConf("sistema/spegni", annota("spegni"));
    for (Uscita u : {Uscita::Disconnetti, Uscita::Arresta, Uscita::Spegni}) {
        QString errore;
        EXPECT_TRUE(system::esci(u, &errore)) << errore.toStdString();
    }
    EXPECT_EQ(annotati(), "disconnetti\narresta\nspegni\n");
}

TEST_F(Exits, AnExitWithoutItsCommandOrWhoseCommandFailsReportsIt) {
    system::scriviConf("sistema/arresta", "  ");
    system::scriviConf("sistema/spegni", annota("spegni") + "; exit 4");
    struct Caso {
        Uscita uscita;
        const char* causa;
    } casi[] = {
        {Uscita::Disconnetti, "sistema/disconnetti"}, // not in the file at all
        {Uscita::Arresta, "sistema/arresta"},         // blank
        {Uscita::Spegni, "codice 4"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.causa);
        QString errore;
        EXPECT_FALSE(system::esci(c.uscita, &errore));
        EXPECT_TRUE(errore.contains(c.causa)) << errore.toStdString();
    }
    EXPECT_EQ(annotati(), "spegni\n");
}

TEST_F(Exits, ACommandThatDoesNotEndIsStoppedAtTheLimit) {
    system::scriviConf("sistema/spegni", "exec sleep 30");
    QElapsedTimer orologio;
    orologio.start();
    QString errore;
    EXPECT_FALSE(system::esci(Uscita::Spegni, &errore, std::chrono::milliseconds(200)));
    EXPECT_LT(orologio.elapsed(), 10000);
    EXPECT_TRUE(errore.contains("non è terminato")) << errore.toStdString();
}

} // namespace
