// Draws the window's decorative picture: bamboo in ink on rice paper, the two characters of
// Cangjie in a Kai hand and a red seal. The same seed draws the same picture every time.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int pictureWidth = 580;
constexpr int pictureHeight = 689;
constexpr unsigned seed = 1899;

const QColor paper(244, 237, 219);
const QColor ink(28, 26, 24);
const QColor vermilion(190, 40, 32);
const QString kaiFace = QStringLiteral("AR PL UKai TW");

std::mt19937 randomEngine(seed);

double uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(randomEngine);
}

QColor inkAt(int alpha) {
    QColor colour = ink;
    colour.setAlpha(alpha);
    return colour;
}

// Warm paper with fibres and a faint darkening towards the edges.
void drawPaper(QPainter& painter) {
    painter.fillRect(0, 0, pictureWidth, pictureHeight, paper);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2600; ++i) {
        const QPointF from(uniform(0, pictureWidth), uniform(0, pictureHeight));
        const double angle = uniform(0, 2 * M_PI);
        const double length = uniform(3, 16);
        const QPointF to = from + QPointF(std::cos(angle), std::sin(angle)) * length;
        const bool darker = uniform(0, 1) < 0.6;
        painter.setPen(
            QPen(darker ? QColor(150, 130, 95, 22) : QColor(255, 252, 240, 60), uniform(0.5, 1.4)));
        painter.drawLine(from, to);
    }
    QRadialGradient edge(pictureWidth / 2.0, pictureHeight / 2.0, pictureHeight * 0.75);
    edge.setColorAt(0.6, QColor(120, 95, 60, 0));
    edge.setColorAt(1.0, QColor(120, 95, 60, 55));
    painter.fillRect(0, 0, pictureWidth, pictureHeight, edge);
}

// One stalk from the bottom edge up, in segments with dark nodes between them; returns the
// nodes, from the bottom up, where twigs of leaves can grow.
std::vector<QPointF> drawStalk(QPainter& painter, double baseX, double lean, double width,
                               int segments, int alpha) {
    std::vector<QPointF> nodes;
    double y = pictureHeight + 10;
    double x = baseX;
    for (int s = 0; s < segments; ++s) {
        const double length = uniform(82, 104) - s * 4;
        const double topY = y - length;
        const double topX = x + lean * length;
        QPainterPath segment;
        segment.moveTo(x - width / 2, y - 3);
        segment.lineTo(topX - width / 2 * 0.96, topY + 3);
        segment.quadTo(topX, topY + 1, topX + width / 2 * 0.96, topY + 3);
        segment.lineTo(x + width / 2, y - 3);
        segment.quadTo(x, y - 1, x - width / 2, y - 3);
        QLinearGradient shade(x - width / 2, 0, x + width / 2, 0);
        shade.setColorAt(0.0, inkAt(alpha));
        shade.setColorAt(0.35, inkAt(alpha * 55 / 100));
        shade.setColorAt(0.75, inkAt(alpha * 70 / 100));
        shade.setColorAt(1.0, inkAt(alpha));
        painter.fillPath(segment, shade);
        // The node: a short dark stroke, wider than the stalk, bowed a little.
        QPainterPath node;
        node.moveTo(topX - width * 0.7, topY + 2);
        node.quadTo(topX, topY - 3, topX + width * 0.7, topY + 2);
        painter.setPen(QPen(inkAt(std::min(255, alpha + 40)), 3.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(node);
        nodes.emplace_back(topX, topY);
        x = topX;
        y = topY - 2;
        width *= 0.95;
    }
    return nodes;
}

// A leaf as one brush stroke: it swells from the stem and tapers to a point.
void drawLeaf(QPainter& painter, QPointF stem, double angle, double length, double breadth,
              int alpha) {
    const QPointF along(std::cos(angle), std::sin(angle));
    const QPointF across(-along.y(), along.x());
    const QPointF tip = stem + along * length;
    QPainterPath leaf;
    leaf.moveTo(stem);
    leaf.cubicTo(stem + along * (length * 0.25) + across * breadth,
                 stem + along * (length * 0.7) + across * (breadth * 0.6), tip);
    leaf.cubicTo(stem + along * (length * 0.7) - across * (breadth * 0.35),
                 stem + along * (length * 0.25) - across * (breadth * 0.55), stem);
    painter.fillPath(leaf, inkAt(alpha));
}

// A thin twig out of a node, with a fan of leaves hanging from its end.
void drawTwig(QPainter& painter, QPointF node, double direction, int alpha) {
    const QPointF end = node + QPointF(std::cos(direction), std::sin(direction)) * 34;
    painter.setPen(QPen(inkAt(alpha), 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(node, end);
    const int leaves = 4 + static_cast<int>(uniform(0, 2.99));
    for (int i = 0; i < leaves; ++i) {
        // Leaves droop: they fan out below the twig's direction.
        const double angle = direction + uniform(-0.5, 0.9);
        drawLeaf(painter, end, angle, uniform(85, 135), uniform(13, 19),
                 alpha - static_cast<int>(uniform(0, 40)));
    }
}

struct Twig {
    int node;
    double direction;
};

void drawBamboo(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    // A pale stalk behind, for depth, then two in full ink.
    const auto far = drawStalk(painter, 300, -0.06, 15, 8, 70);
    const auto left = drawStalk(painter, 120, 0.10, 22, 7, 210);
    const auto middle = drawStalk(painter, 205, 0.03, 18, 8, 180);

    for (const Twig& twig : {Twig{3, -0.3}, Twig{6, -2.6}})
        drawTwig(painter, far[twig.node], twig.direction, 80);
    for (const Twig& twig : {Twig{2, 2.7}, Twig{4, -0.2}, Twig{6, -2.5}})
        drawTwig(painter, left[twig.node], twig.direction, 215);
    for (const Twig& twig : {Twig{3, 0.2}, Twig{5, -2.9}, Twig{7, -0.8}})
        drawTwig(painter, middle[twig.node], twig.direction, 190);
}

// 倉頡 written down the right-hand side, in ink.
void drawCalligraphy(QPainter& painter) {
    QFont font(kaiFace);
    font.setPixelSize(132);
    painter.setFont(font);
    painter.setPen(inkAt(235));
    const QRect column(410, 50, 150, 300);
    painter.drawText(column, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral(u"倉\n頡"));
}

// A square seal in vermilion with the characters cut out of it, its edge worn.
void drawSeal(QPainter& painter) {
    const QRectF seal(425, 400, 118, 118);
    QPainterPath outline;
    outline.addRoundedRect(seal, 9, 9);
    painter.fillPath(outline, vermilion);

    QFont font(kaiFace);
    font.setPixelSize(50);
    painter.setFont(font);
    painter.setPen(paper);
    painter.drawText(seal.adjusted(0, 6, 0, -6), Qt::AlignCenter, QStringLiteral(u"倉\n頡"));
    painter.setPen(QPen(paper, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(seal.adjusted(7, 7, -7, -7), 5, 5);

    // Worn ink: specks of paper where the seal did not take.
    for (int i = 0; i < 140; ++i) {
        const QPointF at(uniform(seal.left(), seal.right()), uniform(seal.top(), seal.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(paper.red(), paper.green(), paper.blue(), 150));
        painter.drawEllipse(at, uniform(0.4, 1.5), uniform(0.4, 1.5));
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: draw_decoration OUTPUT.png\n", stderr);
        return 2;
    }
    QImage picture(pictureWidth, pictureHeight, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        drawPaper(painter);
        drawBamboo(painter);
        drawCalligraphy(painter);
        drawSeal(painter);
    }
    if (!picture.convertToFormat(QImage::Format_RGB888).save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "draw_decoration: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
