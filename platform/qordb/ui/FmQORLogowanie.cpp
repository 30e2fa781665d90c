/*
 * Logs a user in through the connection passed to the window, and creates the first user of a
 * database that has none. Zarejestruj installs a handler that runs the window modally; from then
 * on BtnZalogujClick drives everything. FTrybZakladania decides what a click means: an ordinary
 * log-in, or creating the user and then logging in. The window closes as accepted only after
 * Zaloguj returns an empty reason; otherwise it stays open with a message.
 */
#include "platform/qordb/ui/FmQORLogowanie.h"

#include "platform/korvel/MException.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFmQORLogowanie::TFmQORLogowanie(TQORBazaDanych& baza, const QString& polaczenie,
                                 const QString& identyfikator, QWidget* parent)
    : QDialog(parent), FBaza(baza)
{
    setObjectName(QStringLiteral("FmQORLogowanie"));
    setWindowTitle(QStringLiteral("Logowanie do bazy danych"));

    EdBaza = new QLineEdit(polaczenie, this);
    EdBaza->setObjectName(QStringLiteral("EdBaza"));
    EdIdentyfikator = new QLineEdit(identyfikator, this);
    EdIdentyfikator->setObjectName(QStringLiteral("EdIdentyfikator"));
    EdHaslo = new QLineEdit(this);
    EdHaslo->setObjectName(QStringLiteral("EdHaslo"));
    EdHaslo->setEchoMode(QLineEdit::Password);
    EdHasloPowtorz = new QLineEdit(this);
    EdHasloPowtorz->setObjectName(QStringLiteral("EdHasloPowtorz"));
    EdHasloPowtorz->setEchoMode(QLineEdit::Password);
    LbHasloPowtorz = new QLabel(QStringLiteral("Powtórz hasło:"), this);
    LbKomunikat = new QLabel(this);
    LbKomunikat->setObjectName(QStringLiteral("LbKomunikat"));
    LbKomunikat->setWordWrap(true);

    auto* pola = new QFormLayout;
    pola->addRow(QStringLiteral("Baza danych:"), EdBaza);
    pola->addRow(QStringLiteral("Identyfikator:"), EdIdentyfikator);
    pola->addRow(QStringLiteral("Hasło:"), EdHaslo);
    pola->addRow(LbHasloPowtorz, EdHasloPowtorz);

    auto* przyciski = new QDialogButtonBox(this);
    BtnZaloguj = przyciski->addButton(QStringLiteral("Zaloguj"), QDialogButtonBox::AcceptRole);
    BtnZaloguj->setObjectName(QStringLiteral("BtnZaloguj"));
    BtnZaloguj->setDefault(true);
    BtnAnuluj = przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    BtnAnuluj->setObjectName(QStringLiteral("BtnAnuluj"));
    connect(BtnZaloguj, &QPushButton::clicked, this, &TFmQORLogowanie::BtnZalogujClick);
    connect(BtnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addWidget(LbKomunikat);
    uklad->addWidget(przyciski);
    // Must follow the creation of the repeat field, its label and the button, all of which it
    // touches. It hides the repeat row, which would otherwise show in an ordinary log-in.
    UstawTrybZakladania(false);
    // Room for a message of a few lines rather than a narrow column of many.
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    TQORBazaDanych::ZastosujNowyWygladKontrolek(this, 1);
    (identyfikator.isEmpty() ? EdIdentyfikator : EdHaslo)->setFocus();
}

void TFmQORLogowanie::Zarejestruj()
{
    TQORBazaDanych::UstawOknoLogowania(
        [](TQORBazaDanych& baza, const QString& polaczenie, const QString& identyfikator) {
            // The result of exec is dropped: the handler returns nothing, and a log-in has its
            // effect on the connection itself, through the reference.
            TFmQORLogowanie okno(baza, polaczenie, identyfikator);
            okno.exec();
        });
}

QString TFmQORLogowanie::GetKomunikat() const
{
    return LbKomunikat->text();
}

void TFmQORLogowanie::PokazKomunikat(const QString& tekst)
{
    LbKomunikat->setText(tekst);
    // A window does not grow by itself with a label that wraps: it takes the height the message's lines need
    // at its width, so that the text never runs into the buttons.
    layout()->activate();
    // The layout is activated first so that this height counts the new text. The window only
    // grows: at 200 pixels high with a message needing 240 it becomes 240, and a shorter message
    // later leaves it at 240.
    const int wysokosc = layout()->totalHeightForWidth(width());
    if (wysokosc > height())
        resize(width(), wysokosc);
}

void TFmQORLogowanie::UstawTrybZakladania(bool zakladanie)
{
    FTrybZakladania = zakladanie;
    LbHasloPowtorz->setVisible(zakladanie);
    EdHasloPowtorz->setVisible(zakladanie);
    BtnZaloguj->setText(zakladanie ? QStringLiteral("Utwórz i zaloguj") : QStringLiteral("Zaloguj"));
}

bool TFmQORLogowanie::ZalozPierwszegoUzytkownika(const QString& baza, const QString& identyfikator,
                                                 const QString& haslo)
{
    // The identifier is trimmed for this test only, so one made of spaces is turned down, while
    // any other goes on exactly as typed. False means that a message is already shown and nothing
    // was created.
    if (identyfikator.trimmed().isEmpty() || haslo.isEmpty()) {
        PokazKomunikat(QStringLiteral("Podaj identyfikator i hasło pierwszego użytkownika."));
        return false;
    }
    if (haslo != EdHasloPowtorz->text()) {
        EdHaslo->clear();
        EdHasloPowtorz->clear();
        EdHaslo->setFocus();
        PokazKomunikat(QStringLiteral("Powtórzone hasło różni się od hasła. Wpisz oba jeszcze raz."));
        return false;
    }
    // An exception from here is left to BtnZalogujClick, which shows its text and keeps the window
    // in creation mode.
    TQORBazaDanych::DodajUzytkownika(baza, identyfikator, haslo);
    return true;
}

void TFmQORLogowanie::BtnZalogujClick()
{
    const QString baza = EdBaza->text().trimmed();
    const QString identyfikator = EdIdentyfikator->text();
    const QString haslo = EdHaslo->text();
    if (baza.isEmpty()) {
        PokazKomunikat(QStringLiteral("Podaj nazwę bazy danych."));
        EdBaza->setFocus();
        return;
    }
    try {
        if (FTrybZakladania) {
            if (!ZalozPierwszegoUzytkownika(baza, identyfikator, haslo))
                return;
            // The mode ends as soon as the user exists. If the log-in below is then refused, the
            // next click is an ordinary log-in and does not try to create the same user again.
            UstawTrybZakladania(false);
        } else if (TQORBazaDanych::CzyBazaBezUzytkownikow(baza)) {
            // The first click on a database without users creates nothing; it only reveals the
            // repeat field. The password already typed stays in EdHaslo, so the user has just the
            // repeat to fill in, and the second click creates the user.
            UstawTrybZakladania(true);
            EdHasloPowtorz->clear();
            (identyfikator.trimmed().isEmpty() ? EdIdentyfikator : EdHasloPowtorz)->setFocus();
            PokazKomunikat(
                QStringLiteral("Baza danych \"%1\" nie ma jeszcze użytkowników. Podaj identyfikator i "
                               "hasło pierwszego użytkownika (administratora), powtórz hasło i "
                               "zatwierdź.")
                    .arg(baza));
            return;
        }
        // The answer is the reason for a refusal, so an empty text is the success.
        const QString powod = FBaza.Zaloguj(baza, identyfikator, haslo, true);
        if (powod.isEmpty()) {
            accept();
            return;
        }
        PokazKomunikat(QStringLiteral("Odmowa logowania: %1.").arg(powod));
    } catch (const EMException& e) {
        PokazKomunikat(e.MacMessage());
    } catch (const std::exception& e) {
        PokazKomunikat(QString::fromUtf8(e.what()));
    }
    // A refusal and a caught exception both end here and make the user type the password again.
    // The returns above skip this, so a missing database name does not cost the typed password.
    EdHaslo->clear();
    EdHaslo->setFocus();
}
