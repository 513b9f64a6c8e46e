// Every key of every screen, as the screenshot tool draws it in each of its
// variants, lies wholly inside its window and its frame and overlaps no other
// key drawn in the same frame: a key cut at an edge or covered by another
// cannot be read or pressed as it should. A screen added to the tool is
// checked here without a line of its own. The dialogs the tool draws (the
// message box, the authorisation) are opened and closed by the tool itself;
// any other dialog, such as the message of a screen that could not read its
// data, fails the test at once with its text.

#include "capture.h"
#include "support/modal_helper.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace orvella {
namespace {

QString nome(const QWidget* w) {
    const QString testo = qobject_cast<const QAbstractButton*>(w)
                              ? qobject_cast<const QAbstractButton*>(w)->text()
                              : QString();
    return testo.isEmpty() ? w->objectName()
                           : QStringLiteral("%1 \"%2\"").arg(w->objectName(), testo);
}

// Where `w` lies in the coordinates of `a`, one of its containers.
QRect in(const QWidget* w, const QWidget* a) {
    return {w->mapTo(a, QPoint(0, 0)), w->size()};
}

bool dentro(const QWidget* contenitore, const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p == contenitore)
            return true;
    return false;
}

// What is wrong with the keys of `finestra` as it is shown now.
QStringList controllaTasti(QWidget* finestra) {
    QList<QAbstractButton*> tasti;
    for (QAbstractButton* k : finestra->findChildren<QAbstractButton*>())
        if (k->window() == finestra && k->isVisibleTo(finestra))
            tasti.append(k);
    QStringList problemi;
    for (QAbstractButton* k : tasti) {
        if (!finestra->rect().contains(in(k, finestra)))
            problemi << nome(k) + " is cut at the window's edge";
        for (QWidget* a = k->parentWidget(); a && a != finestra; a = a->parentWidget())
            if (!a->rect().contains(in(k, a)))
                problemi << nome(k) + " is cut at the edge of its frame " + a->objectName();
    }
    for (int i = 0; i < tasti.size(); ++i)
        for (int j = i + 1; j < tasti.size(); ++j) {
            QAbstractButton* a = tasti[i];
            QAbstractButton* b = tasti[j];
            // Keys of frames laid one over the other (a side frame over a
            // panel) are not drawn together: only keys in one frame count.
            if (!dentro(a->parentWidget(), b) && !dentro(b->parentWidget(), a))
                continue;
            if (in(a, finestra).intersects(in(b, finestra)))
                problemi << nome(a) + " overlaps " + nome(b);
        }
    return problemi;
}

TEST(Disposizione, EveryKeyOfEveryDrawnScreenIsWhollyInsideItsFrameAndAlone) {
    const QString prima = QDir::currentPath();
    QTemporaryDir uscita;
    QStringList problemi;
    QString corrente;
    int finestre = 0;
    screenshot::setInspector([&](QWidget* finestra) {
        ++finestre;
        for (const QString& p : controllaTasti(finestra))
            problemi << corrente + ": " + p;
    });
    for (const screenshot::Entry& e : screenshot::entries()) {
        const QStringList varianti = e.variants.isEmpty() ? QStringList{QString()} : e.variants;
        for (const QString& v : varianti) {
            corrente = e.name + (v.isEmpty() ? QString() : QStringLiteral(" ") + v);
            std::optional<testing::ModalHelper> dialogo;
            if (e.name == QLatin1String("frmMsgBox") || e.name == QLatin1String("autorizza01"))
                dialogo.emplace().leave(); // the dialog drawn, which the tool closes
            const int viste = finestre;
            EXPECT_TRUE(e.draw(v, uscita.filePath(QStringLiteral("schermo.png"))))
                << corrente.toStdString();
            EXPECT_GT(finestre, viste) << corrente.toStdString() << " was looked at";
        }
    }
    screenshot::setInspector({});
    QDir::setCurrent(prima);
    EXPECT_TRUE(problemi.isEmpty()) << problemi.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace orvella
