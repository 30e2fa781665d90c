#include "dialogs/ui/FmQorKonfiguracjaEMail.h"

#include "config/DmQORWDWykazy.h"
#include "dialogs/KonfiguracjaEmail.h"
#include "framework/DmQorMail.h"
#include "framework/ui/LiczbaZPola.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/xTools.h"
#include "platform/qordb/QORBazaDanych.h"
#include "platform/qordb/QORUprawnienia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
const QString Sekcja = u"QorWyDok_FQorKoEm_001"_s;

QString TekstKonfiguracji(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(Sekcja, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

// TLS versions are stored as 3, 4, 5 for the list's three rows.
constexpr int PierwszaWersjaTLS = 3;
constexpr int WersjaTLS12 = 5;

struct TUstawienieSerwera {
    const char* Nazwa;
    const char* IdHosta;
    const char* Host;
    int Port;
    int TrybTLS;
};
// The first row is "-", which empties the server.
const TUstawienieSerwera UstawieniaSerwerow[] = {
    {"-", nullptr, "", -1, 3},
    {"Gmail", "TFmQorKoCBKonfSeFHost", "smtp.gmail.com", 587, 3},
    {"Outlook.com", "TFmQorKoCBKonfSeFHost_00001", "smtp-mail.outlook.com", 587, 3},
    {"WP.pl", "TFmQorKoCBKonfSeFHost_00002", "smtp.wp.pl", 465, 2},
    {"Onet.pl", "TFmQorKoCBKonfSeFHost_00003", "smtp.poczta.onet.pl", 465, 2},
};

QComboBox* Lista(QWidget* rodzic, const char* nazwa, const QStringList& pozycje)
{
    auto* lista = new QComboBox(rodzic);
    lista->setObjectName(QString::fromLatin1(nazwa));
    lista->addItems(pozycje);
    lista->setCurrentIndex(-1);
    return lista;
}

// The save and the test each have their own translation of the same message.
void BrakPol(bool test)
{
    TxTools::MsgBox(TekstKonfiguracji(test ? "TFmQorKoBtnTestCstr" : "TFmQorKoObsluzPrstr",
                                      "Wszystkie pola konfiguracji muszą być uzupełnione."),
                    TekstKonfiguracji(test ? "stCTxToolsMsgBoxstrc_str" : "zPrTxToolsMsgBoxstrc_str", "Uwaga"),
                    TxTools::mbOK | TxTools::mbIconWarning);
}

QStringList Pozycje(const char* id, const char* domyslne)
{
    return TekstKonfiguracji(id, domyslne).split(u'\n');
}

void Uwaga(const char* id, const char* tekst)
{
    TxTools::MsgBox(TekstKonfiguracji(id, tekst), TekstKonfiguracji("zPrTxToolsMsgBoxstrc_str", "Uwaga"),
                    TxTools::mbOK | TxTools::mbIconWarning);
}
} // namespace

TFmQorKonfiguracjaEMail::TFmQorKonfiguracjaEMail(QWidget* owner, TDmQORWDWykazy* wykazy)
    : TFmQORWDDlgBase(owner), Wykazy(wykazy)
{
    setObjectName(u"FmQorKonfiguracjaEMail"_s);
    setWindowTitle(TekstKonfiguracji("Caption", "Konfiguracja poczty Email"));
    UstawRamkeStala();
    QWidget* obszar = PodajObszar();
    auto* uklad = new QVBoxLayout(obszar);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    PanKonfig = new QWidget(obszar);
    PanKonfig->setObjectName(u"PanKonfig"_s);
    auto* ukladPanelu = new QHBoxLayout(PanKonfig);
    ukladPanelu->setContentsMargins(10, 8, 10, 8);
    auto* lblKonfig = new QLabel(TekstKonfiguracji("LblKonfiguracjaCaption", "Konfiguracja:"), PanKonfig);
    CbKonfiguracja = Lista(PanKonfig, "CbKonfiguracja",
                           {TekstKonfiguracji("CbKonfiguracjaItems1", "Użytkownika"),
                            TekstKonfiguracji("CbKonfiguracjaItems2", "Globalna")});
    CbKonfiguracja->setCurrentIndex(0);
    lblKonfig->setBuddy(CbKonfiguracja);
    ukladPanelu->addWidget(lblKonfig);
    ukladPanelu->addWidget(CbKonfiguracja, 1);
    uklad->addWidget(PanKonfig);

    auto* pola = new QWidget(obszar);
    auto* siatka = new QGridLayout(pola);
    siatka->setContentsMargins(10, 8, 10, 10);
    siatka->setColumnStretch(1, 1);
    int wiersz = 0;
    auto dodaj = [&](const char* idEtykiety, const char* etykieta, QWidget* kontrolka,
                     QWidget* obok = nullptr) {
        auto* lbl = new QLabel(TekstKonfiguracji(idEtykiety, etykieta), pola);
        lbl->setBuddy(kontrolka);
        siatka->addWidget(lbl, wiersz, 0);
        if (obok == nullptr) {
            siatka->addWidget(kontrolka, wiersz, 1, 1, 2);
        } else {
            siatka->addWidget(kontrolka, wiersz, 1);
            siatka->addWidget(obok, wiersz, 2);
        }
        ++wiersz;
    };
    auto edycja = [&](const char* nazwa) {
        auto* e = new QLineEdit(pola);
        e->setObjectName(QString::fromLatin1(nazwa));
        return e;
    };
    EdLogin = edycja("EdLogin");
    dodaj("LblLoginCaption", "Login / Email:", EdLogin);
    EdHaslo = edycja("EdHaslo");
    EdHaslo->setEchoMode(QLineEdit::Password);
    dodaj("LblHasloCaption", "Hasło:", EdHaslo);
    EdHost = edycja("EdHost");
    dodaj("LblHostCaption", "Host:", EdHost);
    EdPort = edycja("EdPort");
    dodaj("LblPortCaption", "Port:", EdPort);
    CbUwierzytelnienia = Lista(pola, "CbUwierzytelnienia", Pozycje("CbUwierzytelnieniaItems", "Default\nNone\nSASL"));
    dodaj("LblUwierzytelnieniaCaption", "Uwierzytelnienia:", CbUwierzytelnienia);
    CbSzyfrowanie = Lista(pola, "CbSzyfrowanie",
                          Pozycje("CbSzyfrowanieItems", "NoTLSSupport\nUseExplicitTLS\nUseImplicitTLS\nUseRequireTLS"));
    dodaj("LblTLSCaption", "TLS:", CbSzyfrowanie);
    CbTLSWersja = Lista(pola, "CbTLSWersja", {u"TLS 1.0"_s, u"TLS 1.1"_s, u"TLS 1.2"_s});
    // Older versions stay as stored, yet the mail module never connects below TLS 1.2.
    CbTLSWersja->setToolTip(
        TekstKonfiguracji("CbTLSWersjaHint", "Połączenie zawsze używa TLS 1.2 lub nowszego."));
    auto* lblWersja = new QLabel(u"TLS wersja:"_s, pola);
    lblWersja->setBuddy(CbTLSWersja);
    siatka->addWidget(lblWersja, wiersz, 0);
    siatka->addWidget(CbTLSWersja, wiersz++, 1, 1, 2);
    QStringList serwery;
    for (const auto& u : UstawieniaSerwerow)
        serwery << QString::fromLatin1(u.Nazwa);
    CBKonfSerw = Lista(pola, "CBKonfSerw", Pozycje("CBKonfSerwItems", serwery.join(u'\n').toUtf8().constData()));
    CBKonfSerw->setCurrentIndex(0);
    dodaj("LblKonfSerwCaption", "Wczytaj konfig.:", CBKonfSerw);
    EdNadawca = edycja("EdNadawca");
    dodaj("LblNadawcaCaption", "Nadawca:", EdNadawca);
    CBWysylacKopieNaEmail =
        new QCheckBox(TekstKonfiguracji("CBWysylacKopieNaEmailCaption", "Wysyłaj kopię na Email"), pola);
    CBWysylacKopieNaEmail->setObjectName(u"CBWysylacKopieNaEmail"_s);
    EdKopiaEmail = edycja("EdKopiaEmail");
    siatka->addWidget(CBWysylacKopieNaEmail, wiersz, 0);
    siatka->addWidget(EdKopiaEmail, wiersz++, 1, 1, 2);
    BtnTest = new QPushButton(TekstKonfiguracji("BtnTestCaption", "Test"), pola);
    BtnTest->setObjectName(u"BtnTest"_s);
    dodaj("LblTestCaption", "Test konfiguracji:", BtnTest);
    uklad->addWidget(pola, 1);

    for (QWidget* k :
         {static_cast<QWidget*>(EdLogin), static_cast<QWidget*>(EdHaslo), static_cast<QWidget*>(EdHost),
          static_cast<QWidget*>(EdPort), static_cast<QWidget*>(EdNadawca),
          static_cast<QWidget*>(EdKopiaEmail), static_cast<QWidget*>(CBWysylacKopieNaEmail),
          static_cast<QWidget*>(CbUwierzytelnienia)})
        PowiazZmiane(k);
    connect(CBKonfSerw, &QComboBox::activated, this, [this] { CBKonfSerwChange(); });
    connect(CbKonfiguracja, &QComboBox::activated, this, [this] {
        try {
            CbKonfiguracjaChange();
        } catch (const std::exception& blad) {
            PokazBlad(blad);
        }
    });
    PowiazPrzycisk(BtnTest, &TFmQorKonfiguracjaEMail::BtnTestClick);

    StatBar->AddButton(u"OK"_s, TekstKonfiguracji("StatBarButtons1Text_00005", "Zapis i wyjście"),
                       QKeySequence(Qt::Key_F2));
    StatBar->AddButton(u"Anuluj"_s, TekstKonfiguracji("StatBarButtons1Text_00006", "Zamknij bez zapisu"),
                       QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(u"Czysc"_s, TekstKonfiguracji("StatBarButtons1Text_00007", "Czyść"),
                       QKeySequence(Qt::Key_F3));
    PrzetlumaczPrzyciski(Sekcja, PrzyciskiPol());
    resize(440, sizeHint().height());
}

bool TFmQorKonfiguracjaEMail::CzyGlobalna() const
{
    return UzId <= 0 && CbKonfiguracja->currentIndex() == 1;
}

bool TFmQorKonfiguracjaEMail::CzyWolnoGrupe() const
{
    return !CzyGlobalna() || Wykazy->PodajBazeDanych()->GetUprawnienia().Contains(0);
}

bool TFmQorKonfiguracjaEMail::CzyZmienionySerwer() const
{
    return Host != ZapisanyHost || Port != ZapisanyPort || CbSzyfrowanie->currentIndex() != ZapisanyTrybTLS;
}

void TFmQorKonfiguracjaEMail::UstawWartosci(const TKontoEmail& konto)
{
    Login = konto.Login;
    // The stored password stays in the store: the window only knows whether there is one.
    Haslo.clear();
    Host = konto.Host;
    Port = konto.Port;
    Nadawca = konto.Nadawca;
    WysylacKopie = konto.WysylacKopie;
    KopiaEmail = konto.AdresKopii;
    CbUwierzytelnienia->setCurrentIndex(
        konto.Uwierzytelnianie >= 0 && konto.Uwierzytelnianie < 3 ? konto.Uwierzytelnianie : -1);
    CbSzyfrowanie->setCurrentIndex(konto.TrybTLS >= 0 && konto.TrybTLS < 4 ? konto.TrybTLS : -1);
    CbTLSWersja->setCurrentIndex(konto.WersjaTLS == 4 ? 1 : konto.WersjaTLS == 5 ? 2 : 0);
    JestZapisaneHaslo = !konto.Haslo.isEmpty();
    HasloNieodczytane = konto.HasloNieodczytane;
    ZapisanyHost = konto.Host;
    ZapisanyPort = konto.Port;
    ZapisanyTrybTLS = CbSzyfrowanie->currentIndex();
    DostosujWszystkieKontrolki();
}

void TFmQorKonfiguracjaEMail::AkceptujKontrolke(QWidget* kontrolka)
{
    if (kontrolka == EdLogin)
        Login = EdLogin->text().trimmed();
    else if (kontrolka == EdHaslo)
        // Kept exactly as typed: blanks may belong to a password.
        Haslo = EdHaslo->text();
    else if (kontrolka == EdHost)
        Host = EdHost->text().trimmed();
    else if (kontrolka == EdNadawca)
        Nadawca = EdNadawca->text().trimmed();
    else if (kontrolka == EdKopiaEmail)
        KopiaEmail = EdKopiaEmail->text();
    else if (kontrolka == CBWysylacKopieNaEmail)
        WysylacKopie = CBWysylacKopieNaEmail->isChecked();
    else if (kontrolka == EdPort) {
        const QString tekst = EdPort->text().trimmed();
        if (tekst.isEmpty())
            Port = -1;
        else
            Port = CalkowitaZPola(tekst).value_or(Port);
    }
    TFmQORWDDlgBase::AkceptujKontrolke(kontrolka);
}

void TFmQorKonfiguracjaEMail::DostosujKontrolke(QWidget* kontrolka)
{
    const bool wolno = CzyWolnoGrupe();
    if (kontrolka == EdLogin) {
        EdLogin->setText(Login);
    } else if (kontrolka == EdHaslo) {
        EdHaslo->setText(Haslo);
        EdHaslo->setPlaceholderText(
            HasloNieodczytane   ? TekstKonfiguracji("EdHasloNieodczytane",
                                                    "Zapisanego hasła nie można odczytać - wpisz je ponownie")
            : JestZapisaneHaslo ? TekstKonfiguracji("EdHasloZapisane", "(hasło zapisane)")
                                : QString());
    } else if (kontrolka == EdHost) {
        EdHost->setText(Host);
    } else if (kontrolka == EdPort) {
        EdPort->setText(Port == -1 ? QString() : QString::number(Port));
    } else if (kontrolka == EdNadawca) {
        EdNadawca->setText(Nadawca);
    } else if (kontrolka == CBWysylacKopieNaEmail) {
        CBWysylacKopieNaEmail->setChecked(WysylacKopie);
        EdKopiaEmail->setEnabled(wolno && WysylacKopie);
    } else if (kontrolka == EdKopiaEmail) {
        EdKopiaEmail->setText(KopiaEmail);
        EdKopiaEmail->setEnabled(wolno && WysylacKopie);
    }
    for (QWidget* k :
         {static_cast<QWidget*>(EdLogin), static_cast<QWidget*>(EdHaslo), static_cast<QWidget*>(EdHost),
          static_cast<QWidget*>(EdPort), static_cast<QWidget*>(EdNadawca),
          static_cast<QWidget*>(CBWysylacKopieNaEmail), static_cast<QWidget*>(CbUwierzytelnienia),
          static_cast<QWidget*>(CbSzyfrowanie), static_cast<QWidget*>(CbTLSWersja),
          static_cast<QWidget*>(CBKonfSerw), static_cast<QWidget*>(BtnTest)})
        if (k == kontrolka)
            k->setEnabled(wolno);
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQorKonfiguracjaEMail::PodajKontoDoUzycia(TKontoEmail& konto, bool test)
{
    AkceptujWszystkieKontrolki();
    const bool zapisane = Haslo.isEmpty() && JestZapisaneHaslo && !HasloNieodczytane;
    if (Login.isEmpty() || Host.isEmpty() || Nadawca.isEmpty() || Port == -1 ||
        (!test && WysylacKopie && KopiaEmail.isEmpty()) || (Haslo.isEmpty() && !zapisane)) {
        BrakPol(test);
        return false;
    }
    if (zapisane && CzyZmienionySerwer()) {
        Uwaga("TFmQorKoHasloPonownie",
              "Zmieniono serwer, port lub tryb TLS - wpisz hasło ponownie, aby go użyć z nowym serwerem.");
        return false;
    }
    konto.Login = Login;
    konto.Haslo =
        zapisane ? TKonfiguracjaEmail::WczytajKonfiguracje(Wykazy, UzId, CzyGlobalna()).Haslo : Haslo;
    konto.Host = Host;
    konto.Port = Port;
    konto.Uwierzytelnianie = qMax(0, CbUwierzytelnienia->currentIndex());
    konto.TrybTLS = CbSzyfrowanie->currentIndex() < 0 ? 3 : CbSzyfrowanie->currentIndex();
    konto.WersjaTLS =
        CbTLSWersja->currentIndex() < 0 ? WersjaTLS12 : PierwszaWersjaTLS + CbTLSWersja->currentIndex();
    konto.Nadawca = Nadawca;
    konto.WysylacKopie = WysylacKopie;
    konto.AdresKopii = KopiaEmail;
    if (konto.Haslo.isEmpty()) {
        BrakPol(test);
        return false;
    }
    return true;
}

void TFmQorKonfiguracjaEMail::Wyczysc()
{
    Login.clear();
    Haslo.clear();
    Host.clear();
    Nadawca.clear();
    KopiaEmail.clear();
    Port = -1;
    WysylacKopie = false;
    CbUwierzytelnienia->setCurrentIndex(0);
    CbSzyfrowanie->setCurrentIndex(3);
    CbTLSWersja->setCurrentIndex(2);
    JestZapisaneHaslo = HasloNieodczytane = false;
    ZapisanyHost.clear();
    ZapisanyPort = -1;
    ZapisanyTrybTLS = 3;
}

bool TFmQorKonfiguracjaEMail::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                             bool akcjaDozwolona)
{
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (!CzyWolnoGrupe()) {
            // Without the administrator's right the user may still choose to send through the global account.
            TKonfiguracjaEmail::UstawKonfiguracjeGlobalna(Wykazy, true);
            UstawWynikModalny(1);
            return true;
        }
        TKontoEmail konto;
        if (!PodajKontoDoUzycia(konto, false))
            return true;
        TKonfiguracjaEmail::ZapiszKonfiguracje(Wykazy, UzId, CzyGlobalna(), konto);
        UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        UstawWynikModalny(2);
        return true;
    }
    if (przycisk->HasName(u"Czysc"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (!CzyWolnoGrupe()) {
            Uwaga("TFmQorKoBrakPrawa", "Konfigurację globalną może zmienić tylko administrator.");
            return true;
        }
        TKonfiguracjaEmail::WyczyscKonfiguracje(Wykazy, UzId, CzyGlobalna());
        Wyczysc();
        DostosujWszystkieKontrolki();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void TFmQorKonfiguracjaEMail::CBKonfSerwChange()
{
    const int i = CBKonfSerw->currentIndex();
    if (i < 0 || i >= int(std::size(UstawieniaSerwerow)))
        return;
    const TUstawienieSerwera& u = UstawieniaSerwerow[i];
    Host = u.IdHosta == nullptr ? QString() : TekstKonfiguracji(u.IdHosta, u.Host);
    Port = u.Port;
    CbUwierzytelnienia->setCurrentIndex(0);
    CbSzyfrowanie->setCurrentIndex(u.TrybTLS);
    CbTLSWersja->setCurrentIndex(2);
    DostosujKontrolke(EdHost);
    DostosujKontrolke(EdPort);
}

void TFmQorKonfiguracjaEMail::CbKonfiguracjaChange()
{
    const bool globalna = CzyGlobalna();
    if (!CzyWolnoGrupe()) {
        Wyczysc();
        DostosujWszystkieKontrolki();
        return;
    }
    UstawWartosci(TKonfiguracjaEmail::WczytajKonfiguracje(Wykazy, UzId, globalna));
}

void TFmQorKonfiguracjaEMail::BtnTestClick()
{
    if (!CzyWolnoGrupe())
        return;
    TKontoEmail konto;
    if (!PodajKontoDoUzycia(konto, true))
        return;
    try {
        TDmQorMail mail(nullptr, Wykazy->PodajBazeDanych());
        mail.WstepnieFormatujWiadomosc();
        mail.UstawLogin(konto.Login);
        mail.UstawHaslo(konto.Haslo);
        mail.UstawHost(konto.Host);
        mail.UstawPort(konto.Port);
        mail.UstawOdbiorcow(konto.Login);
        mail.Uwierzytelnianie = konto.Uwierzytelnianie;
        mail.TrybTLS = konto.TrybTLS;
        if (CbTLSWersja->currentIndex() >= 0)
            mail.UstawWersjeTLS(PierwszaWersjaTLS + CbTLSWersja->currentIndex());
        mail.UstawNadawce(konto.Nadawca);
        mail.UstawTemat(TekstKonfiguracji("FmQorKoBtnTestCmailTemat", "Wiadomość testowa"));
        mail.UstawTresc(TekstKonfiguracji("FmQorKoBtnTestCmailTresc", "Wiadomość testowa"));
        mail.OdczytajKonfiguracje(true);
        mail.WysylacKopie = false;
        mail.WyslijEmail();
    } catch (const std::exception&) {
        // The mail module has said what went wrong; the window stays with its values.
    }
}

bool TFmQorKonfiguracjaEMail::Pokaz(bool wczytaj)
{
    const QString klucz = u"Okna\\KonfiguracjaEmail"_s;
    WczytajUstawienia(klucz);
    Login.clear();
    Haslo.clear();
    const bool globalna = TKonfiguracjaEmail::CzyKonfiguracjaGlobalna(Wykazy, UzId);
    if (UzId > 0) {
        const int wysokosc = PanKonfig->sizeHint().height();
        const int poprzednia = height();
        PanKonfig->hide();
        // The layouts drop the panel's share of the minimum height before the window gets lower.
        PodajObszar()->layout()->activate();
        if (layout() != nullptr)
            layout()->activate();
        resize(width(), poprzednia - wysokosc);
    } else {
        CbKonfiguracja->setCurrentIndex(globalna ? 1 : 0);
    }
    if (wczytaj) {
        if (CzyWolnoGrupe())
            UstawWartosci(TKonfiguracjaEmail::WczytajKonfiguracje(Wykazy, UzId, globalna && UzId <= 0));
        else
            Wyczysc();
    }
    DostosujWszystkieKontrolki();
    const bool ok = ShowModal() == 1;
    ZapiszUstawienia(klucz);
    return ok;
}

bool TFmQorKonfiguracjaEMail::KonfigurujUzytkownika(TDmQORWDWykazy* wykazy, int uzId)
{
    auto okno = std::make_unique<TFmQorKonfiguracjaEMail>(nullptr, wykazy);
    okno->UstawUzytkownika(uzId);
    return okno->Pokaz(true);
}
