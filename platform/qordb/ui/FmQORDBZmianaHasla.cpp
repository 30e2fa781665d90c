/*
 * A modal window collects a new password typed twice and hands it back as an optional text.
 * Zarejestruj gives PobierzHaslo to the connection class as its handler; PobierzHaslo builds the
 * window, runs it and reads the answer from its fields. While the window is open, an edit in
 * either field runs Odswiez, which alone decides whether OK is enabled and which message stands
 * below the fields.
 */
#include "platform/qordb/ui/FmQORDBZmianaHasla.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace FmQORDBZmianaHasla_detail
{

QString Tytul(TQORKontekstZmianyHasla kontekst)
{
    switch (kontekst) {
    case kzhNowyUzytkownik:
        return QStringLiteral("Hasło nowego użytkownika");
    case kzhZmianaAwaryjna:
        return QStringLiteral("Awaryjna zmiana hasła");
    case kzhHasloPrepaid:
        return QStringLiteral("Hasło do serwisu PrePaid");
    case kzhZmianaPrzyLogowaniu:
        return QStringLiteral("Wymagana zmiana hasła");
    }
    // Reached by a context without a case of its own, which gets the general title.
    return QStringLiteral("Zmiana hasła");
}

} // namespace FmQORDBZmianaHasla_detail

TFmQORDBZmianaHasla::TFmQORDBZmianaHasla(const QString& identyfikator, TQORKontekstZmianyHasla kontekst,
                                         QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FmQORDBZmianaHasla"));
    setWindowTitle(FmQORDBZmianaHasla_detail::Tytul(kontekst));
    auto* uzytkownik = new QLabel(identyfikator, this);
    uzytkownik->setObjectName(QStringLiteral("LbIdentyfikator"));
    EdHaslo = new QLineEdit(this);
    EdHaslo->setObjectName(QStringLiteral("EdHaslo"));
    EdHaslo->setEchoMode(QLineEdit::Password);
    EdPowtorzHaslo = new QLineEdit(this);
    EdPowtorzHaslo->setObjectName(QStringLiteral("EdPowtorzHaslo"));
    EdPowtorzHaslo->setEchoMode(QLineEdit::Password);
    LbZgodnosc = new QLabel(this);
    LbZgodnosc->setObjectName(QStringLiteral("LbZgodnosc"));
    LbZgodnosc->setWordWrap(true);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    BtnOK = przyciski->button(QDialogButtonBox::Ok);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    przyciski->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("BtnAnuluj"));
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(EdHaslo, &QLineEdit::textChanged, this, &TFmQORDBZmianaHasla::Odswiez);
    connect(EdPowtorzHaslo, &QLineEdit::textChanged, this, &TFmQORDBZmianaHasla::Odswiez);
    auto* pola = new QFormLayout;
    pola->addRow(QStringLiteral("Użytkownik:"), uzytkownik);
    pola->addRow(QStringLiteral("Nowe hasło:"), EdHaslo);
    pola->addRow(QStringLiteral("Powtórz hasło:"), EdPowtorzHaslo);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addWidget(LbZgodnosc);
    uklad->addWidget(przyciski);
    setMinimumWidth(380);
    // No textChanged has come yet, so without this call OK would start enabled over two empty
    // fields.
    Odswiez();
    EdHaslo->setFocus();
}

void TFmQORDBZmianaHasla::Odswiez()
{
    const bool puste = EdHaslo->text().isEmpty();
    const bool zadlugie = !TQORSkrotHasla::DlugoscDozwolona(EdHaslo->text());
    const bool zgodne = EdHaslo->text() == EdPowtorzHaslo->text();
    BtnOK->setEnabled(!puste && !zadlugie && zgodne);
    // The first condition that holds wins, and the order matters: two empty fields are equal, yet
    // they must report the empty password. "abc" with nothing repeated asks for the repeat, "abc"
    // with "abd" reports the difference, and "abc" twice clears the message.
    LbZgodnosc->setText(puste                              ? QStringLiteral("Hasło nie może być puste.")
                        : zadlugie                         ? TQORSkrotHasla::ZaDlugie()
                        : zgodne                           ? QString()
                        : EdPowtorzHaslo->text().isEmpty() ? QStringLiteral("Powtórz hasło.")
                                                           : QStringLiteral("Hasła nie są zgodne."));
}

QString TFmQORDBZmianaHasla::PodajHaslo() const
{
    return EdHaslo->text();
}

std::optional<QString> TFmQORDBZmianaHasla::PobierzHaslo(TQORBazaDanych&, const QString& identyfikator,
                                                         TQORKontekstZmianyHasla kontekst)
{
    TFmQORDBZmianaHasla okno(identyfikator, kontekst);
    // The conditions of Odswiez are tested again here, because QDialog::accept can also be called
    // without the OK button. A cancelled window and an unusable password give the caller the same
    // answer, nullopt.
    if (okno.exec() != QDialog::Accepted || okno.PodajHaslo().isEmpty() ||
        !TQORSkrotHasla::DlugoscDozwolona(okno.PodajHaslo()) ||
        okno.PodajHaslo() != okno.EdPowtorzHaslo->text())
        return std::nullopt;
    return okno.PodajHaslo();
}

void TFmQORDBZmianaHasla::Zarejestruj()
{
    TQORBazaDanych::UstawOknoZmianyHasla(&TFmQORDBZmianaHasla::PobierzHaslo);
}
