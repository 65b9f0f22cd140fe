// Renders the program's page icons, activity tool-bar icons and logos from
// the SVG pictures in resources/icons, in every state, in single and double
// size, for this program and the sibling one.
// Usage: rendericons <icon folder> <output folder> <font file>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

// One look of an icon. The state becomes part of the file name; the two colours replace the
// markers in the SVG text.
struct TStateColours {
    const char *state;
    const char *fg;
    const char *accent;
};

// All that differs between the two programs. The folder names the output subfolder, the logo is a
// file name without its ending, and the two brand colours serve the logo.
struct TProgramSet {
    const char *folder;
    const char *logo;
    const char *name;
    const char *brand;
    const char *brandAccent;
    // Page icons on the light page tool bar.
    QVector<TStateColours> pages;
    // Activity icons on the dark activity tool bar.
    QVector<TStateColours> activity;
};

// Built on the first call and shared afterwards. Order matters in the activity lists: main() takes
// the last entry of the first program as its "over" colours.
const QVector<TProgramSet> &programSets()
{
    static const QVector<TProgramSet> sets{
        {"selvane", "logo_sel_colour", "Selvane", "#1f6fb2", "#f29b30",
         {{"normal", "#5b6673", "#1f6fb2"},
          {"selected", "#1f6fb2", "#f29b30"},
          {"over", "#175a92", "#f29b30"},
          {"disabled", "#c3c9d1", "#d5dbe3"}},
         {{"off", "#dbe6f1", "#9cc3e6"},
          {"on", "#f29b30", "#ffffff"},
          {"disabled", "#6f86a0", "#6f86a0"},
          {"over", "#ffffff", "#f29b30"}}},
        {"vellomir", "logo_vel_colour", "Vellomir", "#6a3fa0", "#2e9d5b",
         {{"normal", "#5b6673", "#6a3fa0"},
          {"selected", "#6a3fa0", "#2e9d5b"},
          {"over", "#4f2c7a", "#2e9d5b"},
          {"disabled", "#c3c9d1", "#d5dbe3"}},
         {{"off", "#e6def1", "#c3a9e6"},
          {"on", "#7fd39f", "#ffffff"},
          {"disabled", "#85759a", "#85759a"},
          {"over", "#ffffff", "#7fd39f"}}},
    };
    return sets;
}

// Each key names both the SVG that is read and the pictures that are written.
const char *const pageKeys[] = {"student", "practise", "people",  "message",  "syllabus", "tests",
                                "courses", "reports",  "library", "notation", "settings", "help"};

struct TToolIcon {
    const char *name;
    QSize size;
    bool levelButton;   // normal/click names in place of off/on
};

const TToolIcon toolIcons[] = {
    {"levelup", QSize(27, 18), true},   {"leveldown", QSize(27, 18), true}, {"metronome", QSize(28, 28), false},
    {"piano", QSize(29, 28), false},    {"guitar", QSize(28, 28), false},   {"solfege", QSize(28, 28), false},
};

// Both folders must be set by main() before readSvg() or render() is called.
QString g_in, g_out;
int g_written = 0;

// A picture that cannot be read ends the whole program, so callers need not check the result.
QByteArray readSvg(const QString &name)
{
    QFile f(g_in + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "rendericons: cannot read %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
    return f.readAll();
}

// Takes the SVG by value because the markers are replaced in it; the caller can reuse its text for
// the next state. A failure ends the program with code 1, leaving the pictures already written.
void render(QByteArray svg, const QString &fg, const QString &accent, const QString &name, const QSize &size,
            const QString &path)
{
    // The markers must be replaced before parsing, since the renderer takes its colours from the
    // text.
    svg.replace("@fg@", fg.toLatin1());
    svg.replace("@accent@", accent.toLatin1());
    svg.replace("@name@", name.toUtf8());
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "rendericons: invalid picture for %s\n", qPrintable(path));
        std::exit(1);
    }
    for (int scale : {1, 2}) {
        // The pixels are undefined at first, so they are cleared to keep the background
        // transparent.
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // The vector picture is drawn anew for each scale rather than enlarged, so a 36 by 32 icon
        // is equally sharp at 72 by 64.
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size * scale)));
        p.end();
        const QString file =
            g_out + QLatin1Char('/') + path + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png"));
        // The path carries subfolders, and saving does not create them.
        QDir().mkpath(QFileInfo(file).absolutePath());
        if (!image.save(file)) {
            std::fprintf(stderr, "rendericons: cannot write %s\n", qPrintable(file));
            std::exit(1);
        }
        // Counts files, so one call of render() adds two.
        ++g_written;
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: rendericons <icon folder> <output folder> <font file>\n");
        return 2;
    }
    g_in = QString::fromLocal8Bit(argv[1]);
    g_out = QString::fromLocal8Bit(argv[2]);
    // The application object must exist before fonts are added. Unlike a fallback, a missing font
    // stops the run here.
    if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[3])) < 0) {
        std::fprintf(stderr, "rendericons: cannot load font %s\n", argv[3]);
        return 1;
    }

    for (const TProgramSet &set : programSets()) {
        const QString folder = QString::fromLatin1(set.folder);
        for (const char *key : pageKeys) {
            // Read once per icon; the four states below are coloured from the same text.
            const QByteArray svg = readSvg(QStringLiteral("pages/%1.svg").arg(QLatin1String(key)));
            for (const TStateColours &c : set.pages)
                render(svg, c.fg, c.accent, QString(), QSize(36, 32),
                       QStringLiteral("images/pageicons/%1/%2_%3").arg(folder, key, c.state));
        }
        for (const TToolIcon &icon : toolIcons) {
            const QByteArray svg = readSvg(QStringLiteral("toolbar/%1.svg").arg(QLatin1String(icon.name)));
            for (const TStateColours &c : set.activity) {
                QString state = QString::fromLatin1(c.state);
                // The level buttons keep the colours of off and on but change the name, so levelup
                // gives btn_levelup_normal and btn_levelup_click. Their other two states keep
                // their names.
                if (icon.levelButton && state == QLatin1String("off"))
                    state = QStringLiteral("normal");
                else if (icon.levelButton && state == QLatin1String("on"))
                    state = QStringLiteral("click");
                render(svg, c.fg, c.accent, QString(), icon.size,
                       QStringLiteral("images/toolbaricons/%1/btn_%2_%3").arg(folder, icon.name, state));
            }
        }
        render(readSvg(QStringLiteral("logo.svg")), set.brand, set.brandAccent, set.name, QSize(160, 48),
               QStringLiteral("images/%1").arg(QLatin1String(set.logo)));
    }
    // The clock beside timed lines of the activity tool bar.
    const TStateColours &over = programSets().first().activity.last();
    render(readSvg(QStringLiteral("toolbar/clock.svg")), over.fg, over.accent, QString(), QSize(16, 16),
           QStringLiteral("images/buttons/btn_clock_over"));
    // The picture of the box that starts a test.
    render(readSvg(QStringLiteral("boxes/test_start.svg")), QStringLiteral("#1f6fb2"), QStringLiteral("#f29b30"),
           QString(), QSize(48, 48), QStringLiteral("images/test_start"));
    // The text editor's tool-bar pictures.
    for (const char *name : {"editundo", "editredo", "editcut", "editcopy", "editpaste", "textbold", "textitalic",
                             "textunder", "textsub", "textsuper", "textleft", "textcenter", "textright",
                             "textjustify", "texthtml"})
        render(readSvg(QStringLiteral("editor/%1.svg").arg(QLatin1String(name))), QStringLiteral("#303030"),
               QStringLiteral("#2a6fb0"), QString(), QSize(16, 16), QStringLiteral("images/win/%1").arg(QLatin1String(name)));
    // Each program takes 12 * 4 page icons, 6 * 4 tool icons and a logo, 73 in all. With the
    // clock, the test box and 15 editor pictures that is 163 calls and 326 files.
    std::printf("rendericons: %d pictures\n", g_written);
    return 0;
}
