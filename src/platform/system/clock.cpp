#include "platform/system/clock.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QtGlobal>
#include <optional>

namespace orvella::system {
namespace {

struct Impostazione {
    QDateTime base;
    bool ferma = true;
    QElapsedTimer trascorso;
};

std::optional<Impostazione>& impostazione() {
    static std::optional<Impostazione> valore;
    return valore;
}

} // namespace

QDateTime adesso() {
    auto& imp = impostazione();
    QDateTime ora;
    if (!imp) {
        ora = QDateTime::currentDateTime();
    } else if (imp->ferma) {
        ora = imp->base;
    } else {
        ora = imp->base.addMSecs(imp->trascorso.elapsed());
    }
    // The till works to the second.
    return ora.addMSecs(-ora.time().msec());
}

QDate oggi() {
    return adesso().date();
}

QTime oraAttuale() {
    return adesso().time();
}

void impostaOrologio(const QDateTime& quando, bool ferma) {
    Impostazione imp;
    imp.base = quando;
    imp.ferma = ferma;
    imp.trascorso.start();
    impostazione() = imp;
}

void ripristinaOrologio() {
    impostazione().reset();
}

void fissaZona() {
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime")))
        qputenv("TZ", ":/etc/localtime");
}

} // namespace orvella::system
