/*
 * Draws the skin's pictures with QPainter at run time, keyed by resource name. A name is first
 * parsed into a kind (module button, frame piece, close button or bulb) plus its module, highlight
 * and frame indices. SkinPicture then hands it to one drawing routine, which paints in logical
 * coordinates onto a transparent pixmap scaled by the device pixel ratio. All module buttons share
 * one caption size, found by shrinking the font until all five translated captions fit under the
 * icon; moduleCaptionFont and moduleCaptionFits expose that same measurement. Each frame piece is
 * cut from one rounded frame drawn on a 3 × 3 grid of edge-sized tiles.
 */
#include "gui/app/SkinPictures.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QScreen>

namespace {

// Supplies tr() with the SkinPictures context to the free functions here, so captions come from
// the active language's translations.
struct Tr
{
    Q_DECLARE_TR_FUNCTIONS(SkinPictures)
};

enum class Module { Details, MetaTags, AutoSubmit, ManualSubmit, Status };

// What parse makes of a name. Kind None marks an unknown name; the other fields count only for the
// kinds that set them.
struct Parsed
{
    enum Kind { None, Button, Frame, Close, Bulb } kind = None;
    Module module = Module::Details;
    bool highlighted = false;
    int frame = 0;     // panel picture index 0..7
    int frameSet = 0;  // 0 button column, 1 client area, 2 info window
};

const char* const kFrameNames[8] = {"pictopleft", "pictopright", "picbottomleft",
                                    "picbottomright", "picleft", "picright", "pictop",
                                    "picbottom"};

// The tests run in order: button pattern, bulb, close button, then the three frame prefixes. The
// language suffix must be present but is not kept, because captions come from tr(). For example,
// "bitmap_su_auto_ak_DE" gives Button, AutoSubmit, highlighted, and "bmp_gpn_main_pictopleft"
// gives None.
Parsed parse(const QString& name)
{
    Parsed p;
    // Static, so the pattern is compiled once and reused on later calls.
    static const QRegularExpression button(
        QStringLiteral("^bitmap_(daten|meta|su_auto|su_manu|status)(_ak)?_(EN|DE|FR)$"));
    if (const auto m = button.match(name); m.hasMatch()) {
        const QString id = m.captured(1);
        p.kind = Parsed::Button;
        p.module = id == QLatin1String("daten")     ? Module::Details
                   : id == QLatin1String("meta")    ? Module::MetaTags
                   : id == QLatin1String("su_auto") ? Module::AutoSubmit
                   : id == QLatin1String("su_manu") ? Module::ManualSubmit
                                                    : Module::Status;
        // Group 2 is empty unless "_ak" was present.
        p.highlighted = !m.captured(2).isEmpty();
        return p;
    }
    if (name == QLatin1String("bmp_tip_bulb")) {
        p.kind = Parsed::Bulb;
        return p;
    }
    if (name == QLatin1String("bmp_info_close") || name == QLatin1String("bmp_info_close_ak")) {
        p.kind = Parsed::Close;
        p.highlighted = name.endsWith(QLatin1String("_ak"));
        return p;
    }
    // The array position becomes frameSet: 0 is the button column, 1 the client area and 2 the
    // info window, the same numbering frameStyle uses.
    const QString prefixes[3] = {QStringLiteral("bmp_pnbuttons_"), QStringLiteral("bmp_gpn_main_"),
                                 QStringLiteral("bmp_info_")};
    for (int set = 0; set < 3; ++set) {
        if (!name.startsWith(prefixes[set]))
            continue;
        const QString rest = name.mid(prefixes[set].size());
        // The position in kFrameNames becomes the panel picture index, which framePiece's tile
        // table follows.
        for (int i = 0; i < 8; ++i) {
            if (rest != QLatin1String(kFrameNames[i]))
                continue;
            // The client area has a frame on its right, top and bottom only.
            if (set == 1 && (i == 0 || i == 2 || i == 4))
                return p;
            p.kind = Parsed::Frame;
            p.frame = i;
            p.frameSet = set;
            return p;
        }
    }
    return p;
}

// The empty result after the switch is reached only by a value outside the five enumerators.
QString caption(Module module)
{
    switch (module) {
    case Module::Details:
        return Tr::tr("Site details");
    case Module::MetaTags:
        return Tr::tr("Meta tags");
    case Module::AutoSubmit:
        return Tr::tr("Automatic submission");
    case Module::ManualSubmit:
        return Tr::tr("Manual submission");
    case Module::Status:
        return Tr::tr("Status report");
    }
    return {};
}

// The pixmap holds size × dpr physical pixels but reports its logical size, so callers draw in
// logical units. For example, 130×104 at dpr 1.5 gives 195×156 pixels. The transparent fill lets
// the background show around rounded shapes.
QPixmap canvas(QSize size, qreal dpr)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}

// Every point is a fraction of the box width, so the box is taken as square. The pen is 8% of the
// side, about 2.7 for the 34-unit icon the buttons use.
void drawIcon(QPainter& p, Module module, const QRectF& box, const QColor& ink)
{
    const qreal s = box.width();
    const auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * s, box.top() + y * s); };
    QPen pen(ink, s * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (module) {
    case Module::Details: { // a page with a folded corner and text lines
        QPainterPath page;
        page.moveTo(at(0.2, 0.05));
        page.lineTo(at(0.6, 0.05));
        page.lineTo(at(0.8, 0.25));
        page.lineTo(at(0.8, 0.95));
        page.lineTo(at(0.2, 0.95));
        page.closeSubpath();
        p.drawPath(page);
        QPainterPath fold;
        fold.moveTo(at(0.6, 0.05));
        fold.lineTo(at(0.6, 0.25));
        fold.lineTo(at(0.8, 0.25));
        p.drawPath(fold);
        for (qreal y : {0.45, 0.6, 0.75})
            p.drawLine(at(0.32, y), at(0.68, y));
        break;
    }
    case Module::MetaTags: { // angle brackets around a slash
        QPainterPath path;
        path.moveTo(at(0.3, 0.2));
        path.lineTo(at(0.05, 0.5));
        path.lineTo(at(0.3, 0.8));
        path.moveTo(at(0.7, 0.2));
        path.lineTo(at(0.95, 0.5));
        path.lineTo(at(0.7, 0.8));
        path.moveTo(at(0.58, 0.12));
        path.lineTo(at(0.42, 0.88));
        p.drawPath(path);
        break;
    }
    case Module::AutoSubmit: { // a paper plane
        QPainterPath plane;
        plane.moveTo(at(0.05, 0.45));
        plane.lineTo(at(0.95, 0.1));
        plane.lineTo(at(0.7, 0.9));
        plane.lineTo(at(0.45, 0.6));
        plane.closeSubpath();
        p.drawPath(plane);
        p.drawLine(at(0.45, 0.6), at(0.95, 0.1));
        p.drawLine(at(0.45, 0.6), at(0.42, 0.85));
        break;
    }
    case Module::ManualSubmit: { // a pencil over a line
        QPainterPath pencil;
        pencil.moveTo(at(0.15, 0.85));
        pencil.lineTo(at(0.2, 0.65));
        pencil.lineTo(at(0.7, 0.15));
        pencil.lineTo(at(0.85, 0.3));
        pencil.lineTo(at(0.35, 0.8));
        pencil.closeSubpath();
        p.drawPath(pencil);
        p.drawLine(at(0.6, 0.25), at(0.75, 0.4));
        p.drawLine(at(0.5, 0.92), at(0.9, 0.92));
        break;
    }
    case Module::Status: { // a bar chart on a base line
        p.drawLine(at(0.08, 0.92), at(0.92, 0.92));
        // The bars are filled with no outline after the base line is stroked. They start at x
        // 0.16, 0.42 and 0.68, are each 0.18 wide, sit on 0.86 and rise to 0.46, 0.21 and 0.01.
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        const qreal heights[3] = {0.4, 0.65, 0.85};
        for (int i = 0; i < 3; ++i) {
            const qreal x = 0.16 + i * 0.26;
            p.drawRoundedRect(QRectF(at(x, 0.86 - heights[i]), at(x + 0.18, 0.86)), s * 0.03,
                              s * 0.03);
        }
        break;
    }
    }
}

// Drawing and measuring use the same flags, so the wrapping that captionFits checks is the
// wrapping that is drawn.
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap;

// The icon spans face top + 9 to top + 43, so the text starts below it at top + 48. For the 120×96
// face the box is 108 wide and 44 tall.
QRectF captionBox(const QRectF& face)
{
    return QRectF(face.left() + 6, face.top() + 48, face.width() - 12, face.height() - 52);
}

// Insets of 5 and 4 around the 130×104 button give a 120×96 face at (5, 4), leaving room below for
// the shadow shifted by 2.
QRectF buttonFace()
{
    return QRectF(QPointF(0, 0), QSizeF(SkinPictures::kModuleButtonSize)).adjusted(5, 4, -5, -4);
}

// Each word is checked alone first, because word wrap cannot break a word and an over-long word
// would spill sideways rather than add height. After that, the wrapped text's height must fit the
// box.
bool captionFits(const QFont& font, const QRectF& textBox, const QString& text)
{
    const QFontMetricsF fm(font);
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (fm.horizontalAdvance(word) > textBox.width())
            return false;
    }
    return fm.boundingRect(textBox, kCaptionFlags, text).height() <= textBox.height();
}

// The largest size from 11 points down at which all five captions fit.
QFont captionFont(const QRectF& textBox)
{
    // Starting from the application font keeps the platform's family; only weight and size change.
    QFont font = QGuiApplication::font();
    font.setBold(true);
    const Module modules[] = { Module::Details, Module::MetaTags, Module::AutoSubmit,
                               Module::ManualSubmit, Module::Status };
    // Tries 11, 10.5, … down to 6.5 points. If nothing fits, the loop ends with the font still at
    // 6.5, the last size set.
    for (qreal points = 11; points > 6; points -= 0.5) {
        font.setPointSizeF(points);
        bool all = true;
        for (Module module : modules)
            all = all && captionFits(font, textBox, caption(module));
        if (all)
            break;
    }
    return font;
}

// Layers are painted bottom to top: shadow, gradient face with rim, gloss, icon, caption. The
// caption font is worked out again on every call.
QPixmap moduleButton(Module module, bool highlighted, qreal dpr)
{
    const QSize size = SkinPictures::kModuleButtonSize;
    QPixmap pm = canvas(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF face = buttonFace();

    // A soft shadow below the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // Drawn 2 below before the face, so the face covers all of it except a lower strip.
    p.drawRoundedRect(face.translated(0, 2), 12, 12);

    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    QColor ink, rim;
    if (highlighted) {
        fill.setColorAt(0, QColor(255, 214, 102));
        fill.setColorAt(1, QColor(245, 160, 40));
        ink = QColor(52, 34, 6);
        rim = QColor(196, 120, 18);
    } else {
        fill.setColorAt(0, QColor(58, 132, 210));
        fill.setColorAt(1, QColor(26, 86, 162));
        ink = Qt::white;
        rim = QColor(16, 60, 120);
    }
    p.setBrush(fill);
    p.setPen(QPen(rim, 1));
    p.drawRoundedRect(face, 12, 12);
    // A gloss on the upper half.
    QLinearGradient gloss(face.topLeft(), QPointF(face.left(), face.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, highlighted ? 90 : 60));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // Pulling the bottom up by half the height confines the gloss to the upper half; the 1.5 inset
    // keeps it inside the rim.
    p.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -face.height() / 2), 11, 11);

    const qreal iconSide = 34;
    // The icon is a 34-unit square centred horizontally, 9 below the face's top.
    drawIcon(p, module, QRectF(face.center().x() - iconSide / 2, face.top() + 9, iconSide, iconSide),
             ink);

    // The caption: bold, wrapped, in the one size at which every module's caption of the
    // language fits the area under the icon (the buttons stand in one column).
    const QRectF textBox = captionBox(face);
    QFont font = captionFont(textBox);
    const QString text = caption(module);
    const int flags = kCaptionFlags;
    p.setFont(font);
    p.setPen(ink);
    p.drawText(textBox, flags, text);
    return pm;
}

// base fills the inside of the frame, outside fills the corners beyond its rounding, outline is
// the outer line and light is the inner rim.
struct FrameStyle
{
    QColor base, outside, outline, light;
};

FrameStyle frameStyle(int set)
{
    // The button column's corners take the client area's base colour, and the client area's
    // corners take the button column's base colour.
    const QColor client(119, 176, 217);
    switch (set) {
    case 0: // the button column: deep blue with a light inner rim
        return {QColor(0x1d, 0x5f, 0xa6), client, QColor(14, 52, 98), QColor(120, 170, 225)};
    case 1: // the client area: its own light blue, a soft darker rim
        return {client, QColor(0x1d, 0x5f, 0xa6), QColor(70, 120, 165), QColor(170, 210, 238)};
    default: // the info window
        return {QColor(139, 206, 254), QColor(139, 206, 254), QColor(40, 100, 160),
                QColor(205, 235, 255)};
    }
}

// A frame piece: the whole frame is drawn on a 3 × 3 tile grid and the piece is cut out.
QPixmap framePiece(int set, int index, qreal dpr)
{
    // The whole frame is 3e = 18 units square; a corner radius of e − 1 keeps each curve inside
    // its corner tile.
    const int e = SkinPictures::kFrameEdge;
    const FrameStyle st = frameStyle(set);
    QPixmap whole = canvas(QSize(3 * e, 3 * e), dpr);
    {
        QPainter p(&whole);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(0, 0, 3 * e, 3 * e), st.outside);
        // The 0.5 offset centres the 1-unit outline on pixel rows, which keeps it sharp.
        const QRectF r(0.5, 0.5, 3 * e - 1, 3 * e - 1);
        p.setPen(QPen(st.outline, 1));
        p.setBrush(st.base);
        p.drawRoundedRect(r, e - 1, e - 1);
        p.setPen(QPen(st.light, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), e - 2.5, e - 2.5);
    }
    // Tile grid positions for the panel index order.
    const QPoint tiles[8] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {0, 1}, {2, 1}, {1, 0}, {1, 2}};
    // The table follows kFrameNames' order. For example, index 6, "pictop", is tile (1, 0), the
    // middle of the top row.
    const QPoint t = tiles[index];
    // copy works in device pixels, so tile position and size are scaled by dpr. At dpr 2, index 3
    // copies a 12×12 block at (24, 24). The ratio is then set on the piece so it reports e × e
    // logically.
    QPixmap piece = whole.copy(QRect(QPointF(t * e * dpr).toPoint(), QSize(e, e) * dpr));
    piece.setDevicePixelRatio(dpr);
    return piece;
}

// The disc is inset 3 (18 across) and the cross a further 5 (8 across). Highlighted means a red
// disc with a white cross; otherwise a translucent white disc with a blue cross.
QPixmap closeButton(bool highlighted, qreal dpr)
{
    const QSize size = SkinPictures::kCloseButtonSize;
    QPixmap pm = canvas(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 3, -3, -3);
    p.setPen(QPen(QColor(40, 100, 160), 1));
    p.setBrush(highlighted ? QColor(214, 64, 52) : QColor(255, 255, 255, 200));
    p.drawEllipse(disc);
    p.setPen(QPen(highlighted ? Qt::white : QColor(40, 100, 160), 2, Qt::SolidLine, Qt::RoundCap));
    const QRectF cross = disc.adjusted(5, 5, -5, -5);
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
    return pm;
}

// For 48 units the glass centre c is at (24, 19.2). Each ray starts as a vertical segment of
// 0.38s; setAngle turns it to 30, 60, 90, 120 and 150 degrees while keeping its length. Moving P1
// to 78% leaves only the outer part, about 14.2 to 18.2 units from c, so the rays fan above the
// glass.
QPixmap bulb(qreal dpr)
{
    const QSize size = SkinPictures::kBulbSize;
    QPixmap pm = canvas(size, dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size.width();
    // Rays.
    p.setPen(QPen(QColor(245, 170, 30), s * 0.05, Qt::SolidLine, Qt::RoundCap));
    const QPointF c(s * 0.5, s * 0.4);
    for (int i = 0; i < 5; ++i) {
        QLineF ray(c, c + QPointF(0, -s * 0.38));
        ray.setAngle(30 + i * 30);
        ray.setP1(ray.pointAt(0.78));
        p.drawLine(ray);
    }
    // Glass.
    QRadialGradient glow(c, s * 0.25, c - QPointF(s * 0.06, s * 0.06));
    glow.setColorAt(0, QColor(255, 248, 200));
    glow.setColorAt(1, QColor(255, 206, 60));
    p.setBrush(glow);
    p.setPen(QPen(QColor(190, 130, 10), s * 0.03));
    QPainterPath glass;
    glass.addEllipse(c, s * 0.2, s * 0.2);
    QPainterPath neck;
    neck.moveTo(s * 0.38, s * 0.52);
    neck.lineTo(s * 0.42, s * 0.7);
    neck.lineTo(s * 0.58, s * 0.7);
    neck.lineTo(s * 0.62, s * 0.52);
    neck.closeSubpath();
    // Uniting the circle and the neck into one path strokes a single outline with no seam where
    // they meet.
    p.drawPath(glass.united(neck));
    // Screw base.
    p.setBrush(QColor(120, 130, 145));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(s * 0.41, s * 0.72, s * 0.18, s * 0.07), s * 0.02, s * 0.02);
    p.drawRoundedRect(QRectF(s * 0.42, s * 0.81, s * 0.16, s * 0.06), s * 0.02, s * 0.02);
    p.drawEllipse(QRectF(s * 0.46, s * 0.86, s * 0.08, s * 0.06));
    return pm;
}

} // namespace

// Uses the same parse as SkinPicture, so names giving a null picture give an empty size, with
// nothing drawn.
QSize SkinPictures::pictureSize(const QString& resourceName)
{
    switch (parse(resourceName).kind) {
    case Parsed::Button:
        return kModuleButtonSize;
    case Parsed::Frame:
        return {kFrameEdge, kFrameEdge};
    case Parsed::Close:
        return kCloseButtonSize;
    case Parsed::Bulb:
        return kBulbSize;
    case Parsed::None:
        break;
    }
    return {};
}

QPixmap SkinPicture(const QString& resourceName, qreal dpr)
{
    const Parsed p = parse(resourceName);
    // Ratios below 1, including zero or negative ones, are raised to 1, so the canvas is never
    // smaller than the logical size.
    dpr = qMax<qreal>(1, dpr);
    switch (p.kind) {
    case Parsed::Button:
        return moduleButton(p.module, p.highlighted, dpr);
    case Parsed::Frame:
        return framePiece(p.frameSet, p.frame, dpr);
    case Parsed::Close:
        return closeButton(p.highlighted, dpr);
    case Parsed::Bulb:
        return bulb(dpr);
    case Parsed::None:
        break;
    }
    return {};
}

QPixmap SkinPicture(const QString& resourceName)
{
    // Falls back to a ratio of 1 when there is no primary screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return SkinPicture(resourceName, screen ? screen->devicePixelRatio() : 1.0);
}

// Measures in the same box the buttons draw into, so the font matches the captions on the buttons.
QFont SkinPictures::moduleCaptionFont()
{
    return captionFont(captionBox(buttonFace()));
}

bool SkinPictures::moduleCaptionFits(const QFont& font, const QString& caption)
{
    return captionFits(font, captionBox(buttonFace()), caption);
}
