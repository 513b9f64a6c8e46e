/*
 * Shows a modal message box with a prompt, an optional icon and one to three keys, and returns the
 * code of the key that ended it. ShowMsg keeps the request in members and runs the form modally;
 * loading the form measures the prompt, builds the keys and places the window from those members.
 * A pressed key writes its code to result_, which ShowMsg reads once the modal run is over. A box
 * serves one showing: a call on one already in use goes to a fresh box.
 */
#include "screens/shared/message_box.h"

#include "platform/forms/look.h"
#include "platform/forms/units.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QStyle>

namespace orvella {

using forms::MyCommandButton;

namespace {

// The designed key: 2760 x 1005 twips.
constexpr int keyWidth = 184;
// Pixels, at 15 twips each: 1005 / 15 = 67.
constexpr int keyHeight = 67;

// The pair is replaced first; taking the lone carriage returns first would turn one "\r\n" into
// two line breaks.
QString withLineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

frmMsgBox::frmMsgBox() : Form(QStringLiteral("frmMsgBox"), 3600, 1500) {
    setCaption(QStringLiteral("MsgBox"));
    setBackColor(forms::rgb(0xBE, 0xE7, 0xF3));
    setCountsForQuit(false);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setGeometry(6, 3, 32, 32);
    imgIcon->hide();
    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setTextFormat(Qt::PlainText); // an "&" is shown as it is
    lblPrompt->setWordWrap(true);

    // Key 0 stays for the life of the form; createButtons() gives it the caption and tag of the
    // set's first key and takes size, font and top from it for the others.
    MyCommandButton& key = cmdAction.create(0, this, {1200, 600, 2760, 1005});
    key.setBackColor(forms::rgb(0xB6, 0xD1, 0xF5));
    key.setBackColor(MyCommandButton::State::Hover, forms::rgb(0xFF, 0xF4, 0xCC));
    const quint32 lit = forms::rgb(0x38, 0x69, 0xC6);
    for (auto state : {MyCommandButton::State::Hover, MyCommandButton::State::Focus,
                       MyCommandButton::State::Pressed})
        key.setForeColor(state, lit);
    key.setCaption(QStringLiteral("OK"));
    key.setTag(QStringLiteral("1"));
    forms::collega(cmdAction.onClick, this, &frmMsgBox::cmdAction_Click);
}

// A position in this list is also the key's index in cmdAction and what cancelKey() refers to, and
// the last entry is the answer of a box ended without a key, so the order matters. Only the low
// four bits count, so added icon or default-key flags do not disturb the choice. A number with no
// case gives a lone Cancel.
QList<frmMsgBox::Key> frmMsgBox::keys() const {
    switch (buttons_ & 15) {
    case vbOKOnly:
        return {{"OK", vbOK}};
    case vbOKCancel:
        return {{"OK", vbOK}, {"Cancel", vbCancel}};
    case vbAbortRetryIgnore:
        return {{"Abort", vbAbort}, {"Retry", vbRetry}, {"Ignore", vbIgnore}};
    case vbYesNoCancel:
        return {{"Yes", vbYes}, {"No", vbNo}, {"Cancel", vbCancel}};
    case vbYesNo:
        return {{"Yes", vbYes}, {"No", vbNo}};
    case vbRetryCancel:
        return {{"Retry", vbRetry}, {"Cancel", vbCancel}};
    default:
        return {{"Cancel", vbCancel}};
    }
}

// The index in keys() of the key that stands for cancelling, or -1 where the operator must choose.
// Where there is one it is the last key of its set, so a change to keys() has to be matched here.
int frmMsgBox::cancelKey() const {
    switch (buttons_ & 15) {
    case vbAbortRetryIgnore:
    case vbYesNo:
        return -1;
    case vbOKOnly:
        return 0;
    case vbYesNoCancel:
        return 2;
    case vbOKCancel:
    case vbRetryCancel:
        return 1;
    default:
        return 0;
    }
}

bool frmMsgBox::closable() const {
    return cancelKey() >= 0;
}

// The right-align flag in Buttons wins over a centred alignment_ of 2.
int frmMsgBox::textFlags() const {
    Qt::Alignment align = Qt::AlignLeft;
    if (alignment_ == 1 || (buttons_ & vbMsgBoxRight))
        align = Qt::AlignRight;
    else if (alignment_ == 2)
        align = Qt::AlignHCenter;
    return int(align | Qt::AlignTop) | Qt::TextWordWrap;
}

int frmMsgBox::ShowMsg(const QString& Prompt, int Buttons, const QString& Title, QWidget* frmOwner,
                       int TextAlignment, int X, int Y) {
    // A box that is showing (a message asked for while another waits for its
    // answer), or one already unloaded, is not used again: the message gets a
    // box of its own.
    if (isLoaded() || isUnloaded()) {
        frmMsgBox another;
        return another.ShowMsg(Prompt, Buttons, Title, frmOwner, TextAlignment, X, Y);
    }
    prompt_ = Prompt;
    buttons_ = Buttons;
    title_ = Title;
    owner_ = frmOwner;
    alignment_ = TextAlignment;
    x_ = X;
    y_ = Y;
    // The answer belongs to this showing alone: a box that ends without a key
    // gives the code of its last key, as the Close command does.
    result_ = keys().last().code;
    showModal(frmOwner);
    // Copied before unload(), so handlers that run during the unloading cannot change the value
    // returned.
    const int answer = result_;
    unload(); // when the program hid it, it is still loaded
    return answer;
}

// The order of the steps counts: the font and the icon decide the prompt's measure, the key row
// may widen the form, drawPrompt() wraps to that final width and sets the height, and placeForm()
// needs the finished size.
void frmMsgBox::Form_Load() {
    activated_ = false;
    for (int i : cmdAction.indices())
        if (i != 0)
            cmdAction.unload(i);
    textRect_ = QRect(QPoint(12, 8), QPoint(200, 18));
    iconDrawn_ = false;
    setMessageFont();
    drawMsgIcon();
    measurePrompt();
    createButtons();
    drawPrompt();
    placeForm();
    setCaption(title_.isEmpty()
                   ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                   : title_);
}

void frmMsgBox::setMessageFont() {
    const QFont message = forms::vbFont(QStringLiteral("MS Sans Serif"), 15);
    setFont(message);
    cmdAction[0].setFont(message);
}

void frmMsgBox::drawMsgIcon() {
    static const QStyle::StandardPixmap icons[] = {
        QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxQuestion, QStyle::SP_MessageBoxWarning,
        QStyle::SP_MessageBoxInformation};
    const int n = iconNumber();
    imgIcon->hide();
    if (n < 1 || n > 4)
        return;
    const QPixmap icon = style()->standardIcon(icons[n - 1], nullptr, this).pixmap(32, 32);
    if (icon.isNull())
        return;
    imgIcon->setPixmap(icon);
    imgIcon->show();
    iconDrawn_ = true;
    // The icon covers x 6 to 37, so the text starts to its right; without an icon it stays at 12.
    textRect_.setLeft(44);
}

// Rectangles here count as the original's did: right and bottom are the
// first pixel outside (QRect's right() is the last one inside).
void frmMsgBox::measurePrompt() {
    const QString text = withLineBreaks(prompt_);
    const QFontMetrics fm(font());
    const int left = textRect_.left(), top = 8;
    int right = 200, bottom = 18;
    if (!text.isEmpty()) {
        // No wrap flag here: only the prompt's own line breaks count, which gives the width it
        // would like to have.
        const QSize line =
            fm.boundingRect(QRect(left, top, 10000, 10000), Qt::AlignLeft, text).size();
        right = left + line.width();
        bottom = top + line.height();
        const QScreen* screen = QGuiApplication::primaryScreen();
        // Wider prompts wrap at about two thirds of the screen: 1920 pixels give a limit of 1281.
        const int limit = qRound(screen->geometry().width() * 0.667);
        if (right > limit) {
            right = limit - left;
            const QSize wrapped =
                fm.boundingRect(QRect(left, top, right - left, 10000), Qt::TextWordWrap, text)
                    .size();
            right = left + wrapped.width();
            bottom = top + wrapped.height();
        }
    }
    textRect_ = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    const int height = text.isEmpty() ? 0 : bottom - top;
    if (height <= 0)
        return;
    MyCommandButton& key = cmdAction[0];
    // This top is provisional, since drawPrompt() moves the keys again; the width set below is
    // what lasts, unless the key row needs more.
    key.move(key.x(), iconDrawn_ && height < 28 ? 60 : bottom + 16);
    setFixedSize(right + 12, key.y() + key.height() + 12);
}

void frmMsgBox::createButtons() {
    const QList<Key> set = keys();
    const int n = int(set.size());
    MyCommandButton& first = cmdAction[0];
    first.resize(keyWidth, keyHeight);
    // Three keys: the pitch is 184 + 8 = 192, the row 3 * 192 - 8 = 568 and the least form width
    // 592, so the keys start at x 12, 204 and 396.
    const int pitch = first.width() + 8;
    const int row = n * pitch - 8;
    if (width() < n * pitch + 16)
        setFixedSize(n * pitch + 16, height());
    for (int i = 0; i < n; ++i) {
        MyCommandButton& key = i == 0 ? first : cmdAction.load(i);
        key.setGeometry((width() - row) / 2 + i * pitch, first.y(), first.width(), first.height());
        key.setFont(first.font());
        key.setCaption(QString::fromLatin1(set[i].caption));
        // The answer code travels in the tag; cmdAction_Click() reads it back from there.
        key.setTag(QString::number(set[i].code));
        key.setVisible(true);
    }
    const int cancel = cancelKey();
    for (int i = 0; i < n; ++i)
        cmdAction[i].setCancel(i == cancel);
}

void frmMsgBox::drawPrompt() {
    const QString text = withLineBreaks(prompt_);
    const int left = textRect_.left(), top = textRect_.top();
    const int right = width() - 12;
    const int flags = textFlags();
    QSize measured(0, 0);
    // Measured again because createButtons() may have widened the form, and a prompt wrapped
    // earlier can now need fewer lines.
    if (!text.isEmpty())
        measured = QFontMetrics(font())
                       .boundingRect(QRect(left, top, right - left, 10), flags, text)
                       .size();
    // The rectangle takes the measured size and keeps its top left corner.
    textRect_ = QRect(QPoint(left, top), measured);
    // A short prompt beside an icon puts the keys at 48, clear of the icon's lower edge at 35.
    // Without an icon, a text 13 high puts them at 8 + 13 + 4 = 25.
    const int buttonsTop = iconDrawn_ && measured.height() < 28 ? 48 : top + measured.height() + 4;
    for (int i : cmdAction.indices())
        cmdAction[i].move(cmdAction[i].x(), buttonsTop);
    setFixedSize(width(), buttonsTop + cmdAction[0].height() + 3);

    const bool rtl = buttons_ & vbMsgBoxRtlReading;
    setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // The label takes alignment bits only; its word wrap was switched on in the constructor.
    lblPrompt->setAlignment(Qt::Alignment(flags & ~int(Qt::TextWordWrap)));
    lblPrompt->setGeometry(textRect_);
    lblPrompt->setText(text);
}

void frmMsgBox::placeForm() {
    const QWidget* owner = owner_ ? owner_->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    winId(); // the window's border and caption count, where the platform tells them now
    const QSize size = frameGeometry().size();
    const auto centred = [&](int position, int ownerStart, int ownerLength, int screenLength,
                             int length) {
        if (position == -1 && owner)
            return ownerStart + (ownerLength - length) / 2;
        // A position of -1 without an owner ends here too, centred on the screen like -2. Other
        // values are twips, so 1500 means 100 pixels.
        if (position == -1 || position == -2)
            return (screenLength - length) / 2;
        return forms::twips(position);
    };
    const QRect ownerFrame = owner ? owner->frameGeometry() : QRect();
    int left = centred(x_, ownerFrame.left(), ownerFrame.width(), area.width(), size.width());
    int top = centred(y_, ownerFrame.top(), ownerFrame.height(), area.height(), size.height());
    // For a box larger than the screen the upper bound would be negative; qMax holds it at 0,
    // which keeps the range valid.
    left = qBound(0, left, qMax(0, area.width() - size.width()));
    top = qBound(0, top, qMax(0, area.height() - size.height()));
    move(area.left() + left, area.top() + top);
}

void frmMsgBox::Form_Activate() {
    // Later activations, as when the operator comes back from another window, must not move the
    // focus or sound the bell again.
    if (activated_)
        return;
    activated_ = true;
    const int n = int(keys().size());
    const bool second = buttons_ & vbDefaultButton2, third = buttons_ & vbDefaultButton3;
    int focused = 0;
    // With both default flags set, or a single key, the focus stays on the first key. A request
    // for the third key in a set of two falls back to the second.
    if (second && !third && n >= 2)
        focused = 1;
    else if (third && !second && n >= 2)
        focused = n >= 3 ? 2 : 1;
    cmdAction[focused].setFocus();
    // Every icon's sound is the system bell here.
    QApplication::beep();
}

// Sets without a cancelling key refuse to close. In the others the last key is the cancelling one,
// so closing an OK/Cancel box answers vbCancel.
void frmMsgBox::Form_QueryUnload(bool& cancel) {
    cancel = !closable();
    if (!cancel)
        result_ = keys().last().code;
}

void frmMsgBox::cmdAction_Click(int Index) {
    // The code must be stored before unload(), because ShowMsg() reads result_ as soon as the
    // modal run ends.
    result_ = cmdAction[Index].tag().toInt();
    unload();
}

// The short form for callers: the program's common title, left-aligned text, and -1 for both
// positions.
int ShowMsg(const QString& Prompt, int Buttons, QWidget* frmOwner) {
    return forms::schermo<frmMsgBox>().ShowMsg(Prompt, Buttons, titoloMessaggi, frmOwner, 0, -1,
                                               -1);
}

} // namespace orvella
