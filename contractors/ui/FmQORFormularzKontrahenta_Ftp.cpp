/*
 * Ties the import and export FTP pages of the contractor form to texts stored on the contractor.
 * Server, port, passive mode, user, time-out and the TLS switch share one stored line: each
 * control parses the whole line, changes its own field and writes the whole line back. The remote
 * folder, the local folder and the driver have descriptions of their own. RejestrujFtp hands the
 * form a show step and a store step for each control, while the password takes its own path
 * through ZmienHasloFtp.
 */
#include "contractors/ui/FmQORFormularzKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "contractors/DefinicjaPolaczeniaFtp.h"
#include "contractors/DmQORKontrahent.h"
#include "contractors/ui/UslugiFormularzaKontrahenta.h"
#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/MException.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <optional>

namespace FmQORFormularzKontrahenta_Ftp_detail
{

// A value the page refuses: shown as a warning, and the control shows the stored value again.
class EOdmowaFtp : public EMException
{
public:
    using EMException::EMException;
    int PodajRodzaj() const override { return 1; }
    QString PodajTytul() const override { return QStringLiteral("Uwaga"); }
};

// One stored connection line taken apart into fields. Zapisana keeps the line as it was read,
// because Linia builds the new line on top of it.
struct TDefinicja {
    QString Zapisana;
    QString Serwer;
    // -1 means no port: Liczba shows it as an empty field, and an emptied field is stored as -1
    // again.
    int Port = -1;
    bool Pasywny = false;
    QString Uzytkownik;
    QString Haslo;
    int Czas = 10000;
    bool BezTls = false;
    // No value means the password was not typed anew, which differs from a value that holds an
    // empty text.
    std::optional<QString> NoweHaslo;

    // The TLS switch comes from a separate call, since the parser below has no output for it.
    explicit TDefinicja(const QString& linia) : Zapisana(linia), BezTls(CzyDefinicjaFtpBezTls(linia))
    {
        WczytajDefinicjePolaczeniaFtp(linia, Serwer, Port, Pasywny, Uzytkownik, Haslo, Czas);
    }
    // Without a password typed anew, a changed server or user forgets the stored one, as the import does.
    QString Linia() const
    {
        // Haslo is not passed on: an old password can come only from Zapisana, a new one only from
        // NoweHaslo.
        return ZmienDefinicjePolaczeniaFtp(Zapisana, Serwer, Port, Pasywny, Czas, NoweHaslo, Uzytkownik,
                                           BezTls);
    }
};

// Number as field text: 21 gives "21", 0 gives "0" and -1 gives an empty text.
QString Liczba(int n)
{
    return n < 0 ? QString() : QString::number(n);
}

} // namespace FmQORFormularzKontrahenta_Ftp_detail

TFmQORFormularzKontrahenta::TStronaFtp& TFmQORFormularzKontrahenta::StronaFtp(bool eksport)
{
    return FFtp[eksport ? 1 : 0];
}

// The form as a whole must be modifiable and the page's own field group editable. Show steps use
// this to enable a control, store steps to decide whether to write.
bool TFmQORFormularzKontrahenta::CzyStronaFtpZmienna(bool eksport) const
{
    return CzyMoznaModyfikowac() && CzyMoznaEdytowacPole(FFtp[eksport ? 1 : 0].Grupa);
}

namespace FmQORFormularzKontrahenta_Ftp_detail
{

// A definition is stored only whole: a line the description cannot hold is refused before anything is
// written, so the password and the time-out are never cut off.
void ZapiszDefinicje(TDmQORKontrahent* k, int kod, const TDefinicja& d, bool eksport)
{
    const QString linia = d.Linia();
    // A line of exactly MaksDlugoscOpisu characters is still accepted.
    if (linia.size() > TDmQORKontrahent::MaksDlugoscOpisu)
        throw EOdmowaFtp(
            QString::fromUtf8(eksport ? "Eksport" : "Import") +
            QStringLiteral(" FTP - wprowadzone dane przekraczają dopuszczalną długość zapisu.\r\n"
                           "Nie można zapisać."));
    // The last argument is the line that an empty definition produces, built by the same code as
    // the real one.
    k->UstawOpisZlozony(kod, linia, TDefinicja(QString()).Linia());
}

} // namespace FmQORFormularzKontrahenta_Ftp_detail

// Shows the six controls of the shared line again after one of them, or the password, has changed
// it. The control in pomin is left alone; nullptr skips none.
void TFmQORFormularzKontrahenta::PokazDefinicjeFtp(bool eksport, QWidget* pomin)
{
    const TStronaFtp& s = StronaFtp(eksport);
    for (QWidget* w : {static_cast<QWidget*>(s.Serwer), static_cast<QWidget*>(s.Port),
                       static_cast<QWidget*>(s.Pasywny), static_cast<QWidget*>(s.Uzytkownik),
                       static_cast<QWidget*>(s.Czas), static_cast<QWidget*>(s.BezTls)})
        if (w != pomin)
            Pokaz(w);
}

void TFmQORFormularzKontrahenta::RejestrujFtp(bool eksport)
{
    using namespace FmQORFormularzKontrahenta_Ftp_detail;
    TDmQORKontrahent* k = Kontrahent;
    // A copy, because the lambdas below outlive this call and each keeps its own. The controls
    // must therefore exist already: a pointer filled in later would not reach these copies.
    const TStronaFtp s = StronaFtp(eksport);
    // Each definition control shows and replaces its own field of the stored line.
    const auto definicja = [=, this](QWidget* pole, std::function<void(const TDefinicja&)> pokaz,
                                     std::function<void(TDefinicja&)> zmien) {
        Rejestruj(
            pole,
            [=, this] {
                // The stored line is parsed at every showing, so the control follows what other
                // controls have written meanwhile.
                pokaz(TDefinicja(k->PodajOpis(s.KodDefinicji)));
                pole->setEnabled(CzyStronaFtpZmienna(eksport));
            },
            [=, this] {
                if (!CzyStronaFtpZmienna(eksport))
                    return;
                // Read again just before the change, so that only this control's field differs. If
                // the port was stored as 2121 a moment ago, a new user name is written together
                // with 2121.
                TDefinicja d(k->PodajOpis(s.KodDefinicji));
                zmien(d);
                // A refusal leaves by exception here, so the refresh below runs only after the
                // line was stored.
                ZapiszDefinicje(k, s.KodDefinicji, d, eksport);
                if (!Wszystkie())
                    PokazDefinicjeFtp(eksport, pole);
            });
    };
    // Read as every number field reads, "1 234" taken; a text that is no whole number keeps the value.
    const auto liczba = [](QLineEdit* e, int brak, int& pole) {
        // With 21 stored, an empty text gives brak, "1 234" gives 1234 and "abc" leaves 21.
        const QString t = e->text().trimmed();
        if (t.isEmpty())
            pole = brak;
        else if (const std::optional<int> n = CalkowitaZPola(t))
            pole = *n;
    };
    definicja(
        s.Serwer, [=](const TDefinicja& d) { s.Serwer->setText(d.Serwer); },
        [=](TDefinicja& d) { d.Serwer = s.Serwer->text().trimmed(); });
    definicja(
        s.Port, [=](const TDefinicja& d) { s.Port->setText(Liczba(d.Port)); },
        [=](TDefinicja& d) { liczba(s.Port, -1, d.Port); });
    definicja(
        s.Pasywny, [=](const TDefinicja& d) { s.Pasywny->setChecked(d.Pasywny); },
        [=](TDefinicja& d) { d.Pasywny = s.Pasywny->isChecked(); });
    definicja(
        s.Uzytkownik, [=](const TDefinicja& d) { s.Uzytkownik->setText(d.Uzytkownik); },
        [=](TDefinicja& d) { d.Uzytkownik = s.Uzytkownik->text().trimmed(); });
    // An emptied time-out is stored as 10000, the same value a new TDefinicja starts with.
    definicja(
        s.Czas, [=](const TDefinicja& d) { s.Czas->setText(Liczba(d.Czas)); },
        [=](TDefinicja& d) { liczba(s.Czas, 10000, d.Czas); });
    definicja(
        s.BezTls, [=](const TDefinicja& d) { s.BezTls->setChecked(d.BezTls); },
        [=](TDefinicja& d) { d.BezTls = s.BezTls->isChecked(); });

    // The remote folder is written exactly as typed, without trimming or checking, unlike the
    // local one below.
    Rejestruj(
        s.KatalogZdalny,
        [=, this] {
            s.KatalogZdalny->setText(k->PodajOpis(s.KodKataloguZdalnego));
            s.KatalogZdalny->setEnabled(CzyStronaFtpZmienna(eksport));
        },
        [=, this] {
            if (CzyStronaFtpZmienna(eksport))
                k->UstawOpis(s.KodKataloguZdalnego, s.KatalogZdalny->text());
        });
    Rejestruj(
        s.KatalogLokalny,
        [=, this] {
            // Cleaned on showing as well as on storing, so both steps work with the same form of
            // the name.
            s.KatalogLokalny->setText(OczyscNazweKatalogu(k->PodajOpis(s.KodKataloguLokalnego)));
            s.KatalogLokalny->setEnabled(CzyStronaFtpZmienna(eksport));
        },
        [=, this] {
            if (!CzyStronaFtpZmienna(eksport))
                return;
            // Only a plain subfolder of the EDI folder is kept; anything that could lead out of it is
            // refused.
            const QString katalog = OczyscNazweKatalogu(s.KatalogLokalny->text());
            QString blad;
            // The check puts its reason into blad, which becomes the warning text. The throw comes
            // before the write, so the stored folder stays.
            if (!CzyKatalogPodrzednyEdi(katalog, &blad))
                throw EOdmowaFtp(blad);
            k->UstawOpis(s.KodKataloguLokalnego, katalog);
        });

    // What is stored is the driver's type name, not its number or position, so showing has to
    // search the entries for that name.
    Rejestruj(
        s.Sterownik,
        [=, this] {
            QComboBox* cb = s.Sterownik;
            cb->setEnabled(CzyStronaFtpZmienna(eksport));
            const QString zapisany = k->PodajOpis(s.KodSterownika).trimmed();
            if (zapisany.isEmpty()) {
                // Entry 0 stands for no driver, which is why the search below starts at 1.
                cb->setCurrentIndex(0);
                return;
            }
            const TQORListaSterownikow* sterowniki = Wykazy ? Wykazy->ListaSterownikow : nullptr;
            for (int i = 1; i < ListaSterownikowEDI.PodajIlosc(); ++i) {
                int numer = 0;
                QString nazwa;
                ListaSterownikowEDI.PodajWartosc(i, numer);
                ListaSterownikowEDI.PodajNazwe(i, nazwa);
                // List numbers count from 1 and the lookup from 0: number 3 asks for driver 2.
                TQORSterownik* st = sterowniki ? PodajSterownik(sterowniki, 4, numer - 1) : nullptr;
                // The type name comes first because that is what the store step writes; the
                // entry's own name serves when there is no such driver or no driver list.
                const QString tekst = st ? st->NazwaTypu : nazwa;
                if (tekst.trimmed().toUpper() == zapisany.toUpper()) {
                    cb->setCurrentIndex(i);
                    return;
                }
            }
            // A stored type name no driver has: this box alone lists it, after the shared entries, and an
            // item past those entries writes nothing, so the stored name stays.
            const QString nawiasy = QStringLiteral("[") + zapisany + QStringLiteral("]");
            // Finds the item added by an earlier showing, so it is not added twice. With 5 shared
            // entries, -1 or an index from 0 to 4 means the box has no item of its own for this
            // name yet.
            int indeks = cb->findText(nawiasy);
            if (indeks < ListaSterownikowEDI.PodajIlosc()) {
                cb->addItem(nawiasy);
                indeks = cb->count() - 1;
            }
            cb->setCurrentIndex(indeks);
        },
        [=, this] {
            if (!CzyStronaFtpZmienna(eksport))
                return;
            const int indeks = s.Sterownik->currentIndex();
            // Covers both no selection (-1) and the bracketed item; either way the stored name is
            // left as it is.
            if (indeks < 0 || indeks >= ListaSterownikowEDI.PodajIlosc())
                return;
            int numer = 0;
            ListaSterownikowEDI.PodajWartosc(indeks, numer);
            if (numer <= 0) {
                k->UstawOpis(s.KodSterownika, QString());
                return;
            }
            const TQORListaSterownikow* sterowniki = Wykazy ? Wykazy->ListaSterownikow : nullptr;
            // If the driver cannot be found nothing is written, and the earlier name remains.
            if (TQORSterownik* st = sterowniki ? PodajSterownik(sterowniki, 4, numer - 1) : nullptr)
                k->UstawOpis(s.KodSterownika, st->NazwaTypu);
        });
}

void TFmQORFormularzKontrahenta::ZmienHasloFtp(bool eksport)
{
    using namespace FmQORFormularzKontrahenta_Ftp_detail;
    TStronaFtp& s = StronaFtp(eksport);
    // Tag becomes 1 only after the new password has been stored; an early return or a refused line
    // leaves it at 0.
    s.Haslo->setProperty("Tag", 0);
    if (!CzyMoznaModyfikowac())
        return;
    TDefinicja d(Kontrahent->PodajOpis(s.KodDefinicji));
    const auto haslo = TUslugiFormularzaKontrahenta::Biezace().WprowadzHasloFtp();
    // Without an answer from the password prompt the definition stays untouched.
    if (!haslo)
        return;
    d.NoweHaslo = *haslo;
    ZapiszDefinicje(Kontrahent, s.KodDefinicji, d, eksport);
    s.Haslo->setProperty("Tag", 1);
    // No control is skipped, since the change came from none of the six.
    if (!Wszystkie())
        PokazDefinicjeFtp(eksport, nullptr);
}
