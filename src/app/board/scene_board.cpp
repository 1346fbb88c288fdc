// The board picture's contents: the sites with their owner labels, names and buildings, the group plates,
// the prison, the tokens, the dice cup and the blinking marker.
#include <QPainter>
#include <cmath>

#include "app/board/board_scene.h"
#include "app/presentation/fonts.h"
#include "app/presentation/skin.h"
#include "game/finance/buildings.h"

namespace tycorra::app {

namespace {

// The light token stands on the dark company squares of the lower and left rows.
bool LightTokenSquare(int q) {
    return (q >= 2 && q <= 4) || (q >= 6 && q <= 8) || (q >= 12 && q <= 15) || (q >= 18 && q <= 21) ||
           (q >= 25 && q <= 27);
}

}  // namespace

void BoardScene::PaintSites(QPainter& p) const {
    const QFont number = skin_.Sans(geo_.large ? 7.4 : 8.5, true);
    QFont upright = number;
    fonts::SetFace(upright, fonts::kSansCondensed);
    upright.setPixelSize(number.pixelSize() - 1);
    p.setFont(number);
    for (CompanyId c : AllCompanies()) {
        const CompanyRecord& company = play_.Company(c);
        const Seat owner = company.Owner;
        const QRect label = SiteLabel(c);
        const QString picture = QString("lotowner/lot%1%2").arg(Number(owner)).arg(Number(GroupOf(c)));
        p.setPen(colours::Ink);
        if (label.height() > label.width()) {
            // Upright on the side rows: the picture turned, the number read level in the paper window.
            p.save();
            p.translate(label.center());
            p.rotate(90);
            p.drawPixmap(QRect(-label.height() / 2, -label.width() / 2, label.height(), label.width()),
                         skin_.PictureInPixels(picture, QSize(label.height(), label.width())));
            p.restore();
            p.setFont(upright);
            p.drawText(label.adjusted(std::max(1, label.width() / 8), 0, 0, 0), Qt::AlignCenter, QString::number(Number(c)));
            p.setFont(number);
        } else {
            p.drawPixmap(label, skin_.PictureInPixels(picture, label.size()));
            // The number sits in the label's paper window, above its group stripe.
            p.drawText(label.adjusted(0, 0, 0, -std::max(1, label.height() / 8)), Qt::AlignCenter, QString::number(Number(c)));
        }
        PaintSquareName(p, c);
        const QRect icons = geo_.OnBoard(SiteIconsOnBoard(c));
        // Which pictures stand is the rules' call: once any building stands in a group its infrastructure
        // icons make way for the buildings on every site of the group.
        const GroupPictures pictures = BoardPictures(play_.state, GroupOf(c));
        const auto member = static_cast<std::size_t>(PlaceInGroup(c));
        infraIconsPainted_[CompanyIndex(c)] = 0;
        if (pictures.mainPicture[member] > 0) {
            const int level = std::clamp<int>(company.MainBuilding, 1, 6);
            const QString name = QString("other/main%1%2%3").arg(company.Kind == 1 ? 1 : 2).arg(Number(GroupOf(c))).arg(level);
            p.drawPixmap(icons, skin_.PictureInPixels(name, icons.size()));
            continue;
        }
        static const std::array<const char*, kInfrastructure> kInfra = {"infracable", "infrapipe", "infrabolt"};
        const int size = icons.height() * 10 / 12;
        for (int i = 0; i < kInfrastructure; ++i) {
            if (!pictures.infraIcon[member][static_cast<std::size_t>(i)]) continue;
            ++infraIconsPainted_[CompanyIndex(c)];
            const QRect r(icons.left() + i * icons.width() / 3 + (icons.width() / 3 - size) / 2, icons.top() + 1, size, size);
            p.drawPixmap(r, skin_.PictureInPixels(QString("other/") + kInfra[static_cast<std::size_t>(i)], r.size()));
        }
    }
}

// The company's name on its group band, as much of it as the band holds, read along the band: level on
// the top and bottom rows, upwards on the left row and downwards on the right one.
void BoardScene::PaintSquareName(QPainter& p, CompanyId company) const {
    const int square = Number(SquareOfCompany(company));
    const QRectF band = geo_.OnBoard(BandOnBoard(square));
    const bool upright = band.height() > band.width();
    const double length = (upright ? band.height() : band.width()) - 2;
    const double thickness = upright ? band.width() : band.height();
    QFont font = fonts::Face(fonts::kSansCondensed);
    font.setBold(true);
    font.setPixelSize(static_cast<int>(std::lround(thickness * 0.72)));
    const QFontMetricsF fm(font);
    const std::string name = play_.Company(company).Name;
    QString shown;
    for (int n = 20; n >= 1 && (shown.isEmpty() || fm.horizontalAdvance(shown) > length); --n)
        shown = QString::fromStdString(ShortCompanyName(name, n));
    p.save();
    p.translate(band.center());
    if (upright) p.rotate(band.center().x() < geo_.board.center().x() ? -90 : 90);
    const QRectF box(-length / 2, -thickness / 2, length, thickness);
    p.setFont(font);
    // Cream with a dark shadow on the deep bands; ink with a light one on the amber band of the last group,
    // as on the group plates.
    const bool lightBand = GroupOf(company) == kLastGroup;
    p.setPen(lightBand ? QColor(0xFF, 0xF8, 0xDD, 160) : QColor(0x12, 0x0A, 0x04, 200));
    p.drawText(box.translated(0.7, 0.7), Qt::AlignCenter, shown);
    p.setPen(lightBand ? colours::Ink : colours::Paper);
    p.drawText(box, Qt::AlignCenter, shown);
    p.restore();
}

void BoardScene::PaintPlates(QPainter& p) const {
    for (GroupId g : AllGroups()) {
        const GroupRecord& group = play_.state.Group(g);
        const QPointF at = GroupPlateOnBoard(Number(g)).topLeft();
        for (int s = 0; s < kSlots; ++s) {
            const int built = group.Built[static_cast<std::size_t>(s)];
            if (built <= 0) continue;
            const double x = at.x() + 4 + (s % 2) * 34, y = at.y() + 17 + (s / 2) * 17;
            const QRect icon = geo_.OnBoard(x, y, 16, 16);
            const QRect badge = geo_.OnBoard(x + 18, y + 3, 10, 10);
            p.drawPixmap(icon, skin_.PictureInPixels(QString("other/building%1").arg(group.SlotType[static_cast<std::size_t>(s)]), icon.size()));
            p.drawPixmap(badge, skin_.PictureInPixels(QString("other/count%1").arg(std::min(built, 9)), badge.size()));
        }
    }
    // The prison over square 10 while somebody sits in it.
    if (PrisonShown()) {
        const QRect cell = geo_.OnBoard(kPrisonOnBoard.x(), kPrisonOnBoard.y(), kPrisonOnBoard.width(), kPrisonOnBoard.height());
        p.drawPixmap(cell, skin_.PictureInPixels("other/prison", cell.size()));
    }
}

void BoardScene::PaintTokens(QPainter& p) const {
    const Seat current = play_.Game().CurrentPlayer;
    // The current player's token is brought to the front.
    for (int pass = 0; pass < 2; ++pass)
        for (Seat seat : AllSeats()) {
            if ((seat == current) != (pass == 1) || !TokenShown(seat)) continue;
            const PlayerRecord& player = play_.Player(seat);
            const QRect r = TokenRect(seat);
            const QString name = QString("other/token%1%2").arg(std::clamp<int>(player.Token, 1, 5)).arg(LightTokenSquare(Number(player.Position)) ? "light" : "dark");
            p.drawPixmap(r, skin_.PictureInPixels(name, r.size()));
        }
}

void BoardScene::PaintCup(QPainter& p) const {
    const DiceCupPicture& cup = view_.cup;
    const QPoint at = kCupOnBoard;
    const QRect cupRect = geo_.OnBoard(at.x(), at.y(), kCupSize, kCupSize);
    p.drawPixmap(cupRect, skin_.PictureInPixels(QString("other/cup%1").arg(cup.picture), cupRect.size()));
    if (cup.bigDice)
        for (std::size_t d = 0; d < 2; ++d) {
            const QPoint rest = kDiceRestOnCup[d] + cup.jitter[d];
            const QRect die = geo_.OnBoard(at.x() + rest.x(), at.y() + rest.y(), kBigDie, kBigDie);
            p.drawPixmap(die, skin_.PictureInPixels(QString("other/die%1").arg(std::clamp(cup.faces[d], 1, 6)), die.size()));
        }
    if (cup.smallDice)
        for (std::size_t d = 0; d < 2; ++d) {
            const QRect die = geo_.OnBoard(at.x() + kCupSize + 4 + static_cast<int>(d) * (kSmallDie + 3),
                                           at.y() + kCupSize - kSmallDie - 10, kSmallDie, kSmallDie);
            p.drawPixmap(die, skin_.PictureInPixels(QString("other/diesmall%1").arg(std::clamp(cup.faces[d], 1, 6)), die.size()));
        }
}

void BoardScene::PaintMarker(QPainter& p) const {
    if (!view_.markerLit) return;
    p.setRenderHint(QPainter::Antialiasing);
    for (CompanyId c : MarkedSites()) {
        const QRect label = SiteLabel(c).adjusted(-2, -2, 2, 2);
        p.setPen(QPen(colours::GoldLight, 2));
        p.setBrush(QColor(0xF6, 0xDC, 0x8C, 90));
        p.drawRoundedRect(label, 3, 3);
    }
}

}  // namespace tycorra::app
