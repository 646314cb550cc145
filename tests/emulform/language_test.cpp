// SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
// SPDX-License-Identifier: MIT

// The dialog in the user's language: with Qt's catalogue and the
// component's loaded, the texts the component supplies itself are
// translated, and the common buttons read as QMessageBox's do.
#include "emulform/support/emulfixture.h"

#include "VennabyTaskDialog/setup.h"

#include <QFile>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>
#include <set>

namespace {

// The languages the component ships a catalogue for.
const char *const Languages[] = { "de", "fr", "es", "pt_BR", "ru", "ar", "he", "ja", "zh_CN" };

QString componentCatalogue(const QString &language)
{
    return QStringLiteral(":/vennabytaskdialog/translations/vennabytaskdialog_%1.qm").arg(language);
}

QString qtCatalogue(const QString &language)
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(language);
}

// Qt's catalogue and the component's for one language, installed while it lives.
class Catalogues {
public:
    explicit Catalogues(const QString &language, bool component = true)
    {
        EXPECT_TRUE(qt_.load(qtCatalogue(language))) << "Qt's catalogue for " << language.toStdString();
        QCoreApplication::installTranslator(&qt_);
        if (component) {
            EXPECT_TRUE(own_.load(componentCatalogue(language))) << "no catalogue for " << language.toStdString();
            QCoreApplication::installTranslator(&own_);
        }
    }
    ~Catalogues()
    {
        QCoreApplication::removeTranslator(&own_);
        QCoreApplication::removeTranslator(&qt_);
    }
    Catalogues(const Catalogues &) = delete;
    Catalogues &operator=(const Catalogues &) = delete;

private:
    QTranslator qt_;
    QTranslator own_;
};

// The text QMessageBox shows on a standard button, in the installed language.
QString messageBoxText(QMessageBox::StandardButton standard)
{
    QMessageBox box;
    return box.addButton(standard)->text();
}

// The common buttons that Qt has standard buttons for, and the one of each.
struct Standard {
    TMsgDlgBtn member;
    QMessageBox::StandardButton standard;
};
const Standard Standards[] = {
    { TMsgDlgBtn::mbYes, QMessageBox::Yes },
    { TMsgDlgBtn::mbNo, QMessageBox::No },
    { TMsgDlgBtn::mbOK, QMessageBox::Ok },
    { TMsgDlgBtn::mbCancel, QMessageBox::Cancel },
    { TMsgDlgBtn::mbAbort, QMessageBox::Abort },
    { TMsgDlgBtn::mbRetry, QMessageBox::Retry },
    { TMsgDlgBtn::mbIgnore, QMessageBox::Ignore },
    { TMsgDlgBtn::mbNoToAll, QMessageBox::NoToAll },
    { TMsgDlgBtn::mbYesToAll, QMessageBox::YesToAll },
    { TMsgDlgBtn::mbHelp, QMessageBox::Help },
};

// The captions of the row's push buttons, by the number each answers with.
std::map<int, QString> rowCaptions(Temulatedform &f)
{
    std::map<int, QString> captions;
    for (int i = 1; QPushButton *b = buttonAt(f, i); ++i)
        captions[b->property("ModalResult").toInt()] = b->text();
    return captions;
}

// The access key of a caption (upper case), or 0 without one.
QChar accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

int accessKeyCount(const QString &caption)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            count += caption[i + 1] != QLatin1Char('&') ? 1 : 0;
            ++i;
        }
    }
    return count;
}

using Language = EmulFormTest;

} // namespace

// Every common button reads as QMessageBox's button in German, the expand
// control says what QMessageBox's details button says, without its dots.
TEST_F(Language, GermanDialogReadsAsQtsOwnBoxes)
{
    const Catalogues german(QStringLiteral("de"));
    auto form = makeForm([](TEmulatedHandOver &h) {
        for (const Standard &s : Standards)
            h.CommonButtons += s.member;
        h.Expandedtext = "More";
    });
    std::map<int, QString> expected;
    for (const Standard &s : Standards)
        expected[CommonButtonIds[static_cast<std::size_t>(s.member)]] = messageBoxText(s.standard);
    runModal(*form, [&expected](Temulatedform &f) {
        const std::map<int, QString> shown = rowCaptions(f);
        // Help and Yes to all share the number 10; Help comes later in the row.
        std::map<int, QString> wanted = expected;
        wanted.erase(10);
        for (const auto &[number, caption] : wanted)
            EXPECT_EQ(shown.at(number), caption) << "button " << number;
        EXPECT_EQ(shown.at(6), QStringLiteral("&Ja"));
        EXPECT_EQ(shown.at(7), QStringLiteral("&Nein"));
        EXPECT_EQ(shown.at(2), QStringLiteral("Abbrechen"));
        EXPECT_EQ(lesslabel(f)->text(), QStringLiteral("Details einblenden"));
        QTest::mouseClick(lesslabel(f), Qt::LeftButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&f] { return lesslabel(f)->text() == QStringLiteral("Details ausblenden"); }, 5000));
    });
}

// The save prompt through a host's component: German texts, German access
// keys, and its Cancel still ends the dialog on Escape, as Cancel does in English.
TEST_F(Language, GermanSavePromptEndsOnEscape)
{
    const Catalogues german(QStringLiteral("de"));
    FakePlatform<tdplatform::QtPlatform> qtPlatform;
    qtPlatform.emulatedFormFactory = [](TTaskDialog &d) { return CreateEmulatedForm(d); };
    tdplatform::install(&qtPlatform);
    TTaskDialog dialog(nullptr);
    dialog.setTestNonVista(true);
    ModalDriver driver;
    driver.onModal<Temulatedform>(
        [](Temulatedform &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Bericht"));
            EXPECT_TRUE(redit(f)->toPlainText().contains(QStringLiteral("Möchten Sie Ihre Arbeit speichern?")));
            std::vector<QString> captions;
            for (int i = 1; QPushButton *b = buttonAt(f, i); ++i)
                captions.push_back(b->text());
            EXPECT_EQ(captions,
                (std::vector<QString> {
                    QStringLiteral("&Abbrechen"), QStringLiteral("&Nicht speichern"), QStringLiteral("&Speichern") }));
            EXPECT_TRUE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
            QTest::keyClick(focused(f), Qt::Key_Escape);
        },
        [](Temulatedform &f) { return isUp(f); });
    EXPECT_EQ(dialog.VerifySave("Bericht"), 2);
    EXPECT_TRUE(driver.done());
    tdplatform::install(&platform);
}

// Without the component's catalogue (or any), nothing changes; with Qt's
// alone the common buttons still follow QMessageBox.
TEST_F(Language, QtsCatalogueAloneTranslatesOnlyTheCommonButtons)
{
    const Catalogues qtOnly(QStringLiteral("fr"), false);
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo };
        h.Expandedtext = "More";
    });
    runModal(*form, [](Temulatedform &f) {
        const std::map<int, QString> shown = rowCaptions(f);
        EXPECT_EQ(shown.at(6), QStringLiteral("&Oui"));
        EXPECT_EQ(shown.at(7), QStringLiteral("&Non"));
        EXPECT_EQ(lesslabel(f)->text(), QStringLiteral("See details"));
    });
}

// As command links the common buttons lose their access keys, the East
// Asian parenthesised key whole.
TEST_F(Language, CommandLinksDropParenthesisedAccessKeys)
{
    const Catalogues japanese(QStringLiteral("ja"));
    auto form = makeForm([](TEmulatedHandOver &h) {
        h.CommonButtons = { TMsgDlgBtn::mbYes, TMsgDlgBtn::mbAll };
        h.Options += TOption::doCommandLinks;
    });
    runModal(*form, [](Temulatedform &f) {
        const QString expected[] = { QStringLiteral("はい"), QStringLiteral("すべて") };
        for (int i = 1; i <= 2; ++i) {
            QAccessibleInterface *link = accessibleLink(f, i);
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->text(QAccessible::Name), expected[i - 1]);
        }
    });
}

// installQtPlatform loads the catalogue of the user's language from the
// library itself, and none for English (nor for a bare session's C locale).
TEST_F(Language, InstallsTheCatalogueOfTheUsersLanguage)
{
    const auto installedCatalogue
        = [] { return qApp->findChild<QTranslator *>(QStringLiteral("catalogue:vennabytaskdialog")); };
    ASSERT_FALSE(installedCatalogue());
    for (const QLocale &english : { QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c() }) {
        QLocale::setDefault(english);
        EXPECT_FALSE(tdplatform::installTranslations());
        EXPECT_FALSE(installedCatalogue());
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_TRUE(tdplatform::installTranslations());
    EXPECT_EQ(QCoreApplication::translate("Temulatedform", "See details"), QStringLiteral("Mostrar detalhes"));
    delete installedCatalogue();
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(QCoreApplication::translate("Temulatedform", "See details"), QStringLiteral("See details"));
}

// The access keys of each shipped language: one where the English has one,
// none where it has none; the save prompt's three buttons differ; and "All",
// the one common button without a Qt text, keeps clear of the keys Qt gives
// the other common buttons it shares a row with.
TEST(LanguageCatalogues, AccessKeysDoNotClash)
{
    struct Text {
        const char *context;
        const char *source;
    };
    const Text texts[] = {
        { "TTaskDialog", "&Save" },
        { "TTaskDialog", "&Don't save" },
        { "TTaskDialog", "&Cancel" },
        { "TTaskDialog", "&All" },
        { "TTaskDialog", "Do you want to save your work?" },
        { "TTaskDialog", "Warning" },
        { "Temulatedform", "See details" },
        { "Temulatedform", "Hide details" },
    };
    for (const char *language : Languages) {
        SCOPED_TRACE(language);
        QTranslator own;
        ASSERT_TRUE(own.load(componentCatalogue(QString::fromLatin1(language))));
        QTranslator qt;
        ASSERT_TRUE(qt.load(qtCatalogue(QString::fromLatin1(language))));
        for (const Text &t : texts) {
            const QString translated = own.translate(t.context, t.source);
            ASSERT_FALSE(translated.isEmpty()) << t.source << " is not translated";
            EXPECT_EQ(accessKeyCount(translated), accessKeyCount(QString::fromLatin1(t.source))) << t.source;
        }
        std::set<QChar> saveKeys;
        for (const char *caption : { "&Save", "&Don't save", "&Cancel" })
            saveKeys.insert(accessKey(own.translate("TTaskDialog", caption)));
        EXPECT_EQ(saveKeys.size(), 3u);
        const QChar all = accessKey(own.translate("TTaskDialog", "&All"));
        for (const char *qtText :
            { "&Yes", "&No", "Yes to &All", "N&o to All", "OK", "Cancel", "Abort", "Retry", "Ignore", "Help" }) {
            const QString shown = qt.translate("QPlatformTheme", qtText);
            EXPECT_NE(accessKey(shown), all) << "All and " << shown.toStdString();
        }
    }
}

// Every shipped catalogue translates every text, and keeps what a program
// fills in or a user types: the placeholders, the option names, a typed \n,
// and the blank lines a text begins or ends with.
TEST(LanguageCatalogues, TranslateEveryTextAndKeepWhatIsTyped)
{
    const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--?[a-z][a-z-]*[a-z]"));
    auto all = [](const QRegularExpression &pattern, const QString &text) {
        std::multiset<QString> found;
        for (auto it = pattern.globalMatch(text); it.hasNext();)
            found.insert(it.next().captured());
        return found;
    };
    auto edgeLines = [](const QString &text) {
        qsizetype first = 0;
        while (first < text.size() && text[first] == QLatin1Char('\n'))
            ++first;
        qsizetype last = 0;
        while (last < text.size() - first && text[text.size() - 1 - last] == QLatin1Char('\n'))
            ++last;
        return std::pair(first, last);
    };
    for (const char *language : Languages) {
        SCOPED_TRACE(language);
        QFile file(QStringLiteral(TD_TRANSLATIONS_DIR "/vennabytaskdialog_%1.ts").arg(QLatin1String(language)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString source;
        int messages = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                ++messages;
                const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                const QString translation = xml.readElementText();
                SCOPED_TRACE(source.toStdString());
                EXPECT_FALSE(unfinished || translation.isEmpty()) << "not translated";
                EXPECT_EQ(all(placeholder, translation), all(placeholder, source));
                EXPECT_EQ(translation.count(QLatin1String("\\n")), source.count(QLatin1String("\\n")));
                EXPECT_EQ(edgeLines(translation), edgeLines(source));
                for (const QString &name : all(option, source))
                    EXPECT_TRUE(translation.contains(name)) << name.toStdString() << " is missing";
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_GT(messages, 100);
    }
}
