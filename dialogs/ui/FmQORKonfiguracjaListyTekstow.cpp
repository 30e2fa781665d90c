#include "dialogs/ui/FmQORKonfiguracjaListyTekstow.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MHeader.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MTextGrid.h"
#include "platform/korvel/xTools.h"

#include <QCollator>
#include <QFrame>
#include <QKeySequence>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
QString TekstListy(const char* id, const char* domyslny)
{
    return TMLgTools::GetString(u"QorWyDok_FQorKLT"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

void Sortuj(QStringList& lista)
{
    QCollator porzadek;
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(lista.begin(), lista.end(),
                     [&](const QString& a, const QString& b) { return porzadek.compare(a, b) < 0; });
}
} // namespace

TFmQORKonfiguracjaListyTekstow::TFmQORKonfiguracjaListyTekstow(QWidget* owner,
                                                               TSprawdzenieUsuwanejNazwy czyUzywany,
                                                               bool edytowalna, const QStringList& lista)
    : TFmQORWDDlgBase(owner), Teksty(lista), Edytowalna(edytowalna), CzyUzywany(std::move(czyUzywany))
{
    setObjectName(u"FmQORKonfiguracjaListyTekstow"_s);
    setWindowTitle(TekstListy("Caption", "Konfiguracja listy tekstów"));
    resize(295, 259 + 40);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    PanTlo = new QFrame(PodajObszar());
    PanTlo->setObjectName(u"PanTlo"_s);
    uklad->addWidget(PanTlo);
    auto* tlo = new QVBoxLayout(PanTlo);
    tlo->setContentsMargins(0, 0, 0, 0);
    tlo->setSpacing(0);
    Header = new TMHeader(PanTlo);
    Header->setObjectName(u"Header"_s);
    Header->GetSections().Add(u"Tekst"_s, TekstListy("HeaderSections1Title", "Tekst"), 200, true, false,
                              Qt::AlignHCenter | Qt::AlignVCenter);
    Header->setStretchLastSection(true);
    tlo->addWidget(Header);
    GrTeksty = new TMTextGrid(PanTlo, Header, u"GrTeksty"_s);
    tlo->addWidget(GrTeksty, 1);
    GrTeksty->OnGetText = [this](int c, int r, QString& t) {
        if (c != 0)
            return;
        if (r >= 0 && r < Teksty.size())
            t = Teksty.at(r);
        else if (r == Teksty.size() && Edytowalna)
            t = TekstListy("Txt", "<dodaj>");
    };
    GrTeksty->OnGetEditText = [this](int c, int r, QString& t) {
        if (c == 0)
            t = r >= 0 && r < Teksty.size() ? Teksty.at(r) : QString();
    };
    GrTeksty->OnGetEditStyle = [this](int, int r) {
        return Edytowalna && r == Teksty.size() ? int(TMTextGrid::esSimple) : int(TMTextGrid::esNone);
    };
    GrTeksty->OnGetAlignment = [this](int c, int r, Qt::Alignment& a) {
        if (c == 0 && r == Teksty.size())
            a = Qt::AlignCenter;
    };
    GrTeksty->OnGetColors = [this](int c, int r, QColor&, QColor& tekst) {
        if (Edytowalna && c == 0 && r == Teksty.size())
            tekst = QColor(0, 0x80, 0);
    };
    GrTeksty->OnAcceptText = [this](int c, int r, const QString& t, int) {
        if (Edytowalna && c == 0 && r == Teksty.size())
            DodajTekst(t);
    };
    GrTeksty->OnSelectCell = [this](int, int) { UstawStanKontrolek(); };

    const struct {
        const char* Nazwa;
        const char* Id;
        const char* Tekst;
        QKeySequence Klawisz;
    } przyciski[] = {{"OK", "StatBarButtons1Text_00005", "Zapisz", QKeySequence(Qt::Key_F2)},
                     {"Dodaj", "StatBarButtons1Text_00006", "Dodaj", QKeySequence(Qt::Key_Insert)},
                     {"Usun", "StatBarButtons1Text_00007", "Usuń", QKeySequence(Qt::Key_Delete)},
                     {"Anuluj", "StatBarButtons1Text_00008", "Anuluj", QKeySequence(Qt::Key_Escape)}};
    for (const auto& p : przyciski)
        StatBar->AddButton(QString::fromLatin1(p.Nazwa), TekstListy(p.Id, p.Tekst), p.Klawisz);
    Sortuj(Teksty);
    OdswiezWiersze();
    Zmieniona = false;
}

void TFmQORKonfiguracjaListyTekstow::UstawTytulKolumny(const QString& tytul)
{
    if (tytul.isEmpty())
        return;
    for (int i = 0; i < Header->GetSections().GetCount(); ++i)
        if (TMSection* s = Header->GetSections().GetItem(i); s->HasName(u"Tekst"_s))
            s->SetTitle(tytul);
}

void TFmQORKonfiguracjaListyTekstow::OdswiezWiersze()
{
    GrTeksty->SetRowCount(int(Teksty.size()) + (Edytowalna ? 1 : 0));
    GrTeksty->viewport()->update();
}

void TFmQORKonfiguracjaListyTekstow::DodajTekst(const QString& tekst)
{
    // The caller keeps the list as ";"-separated text.
    const QString t = tekst.trimmed().remove(u';');
    if (t.isEmpty())
        return;
    Teksty.append(t);
    Zmieniona = true;
    OdswiezWiersze();
    UstawStanKontrolek();
    // After the grid has finished taking the edit: on to the new add row for the next text.
    const int wiersz = int(Teksty.size());
    QTimer::singleShot(0, this, [this, wiersz] {
        GrTeksty->SetRow(std::clamp(wiersz, 0, std::max(0, GrTeksty->GetRowCount() - 1)));
    });
}

void TFmQORKonfiguracjaListyTekstow::Usun()
{
    const int wiersz = GrTeksty->GetRow();
    if (wiersz < 0 || wiersz >= Teksty.size())
        return;
    const QString tekst = Teksty.at(wiersz);
    if (TxTools::MsgBox(TekstListy("str", "Czy na pewno usunąć : ") + tekst + u'?',
                        TekstListy("ifTxToolsMsgBoxstrc_str", "Usuwanie pozycji"),
                        TxTools::mbYesNo | TxTools::mbIconQuestion) != TxTools::idYes)
        return;
    QString komunikat;
    if (CzyUzywany && CzyUzywany(tekst, komunikat)) {
        TxTools::MsgBox(komunikat, TekstListy("ToolsMsgBoxkomunikac_str", "Usuwanie pozycji"),
                        TxTools::mbOK | TxTools::mbIconWarning);
        return;
    }
    Teksty.removeAt(wiersz);
    DostosujKontrolke(GrTeksty);
    OdswiezWiersze();
    Zmieniona = true;
}

void TFmQORKonfiguracjaListyTekstow::ObsluzEnter(QWidget* kontrolka, bool& przejdzDalej, bool ctrl)
{
    if (kontrolka == GrTeksty || GrTeksty->GetEditing()) {
        przejdzDalej = false;
        if (GrTeksty->GetEditing())
            GrTeksty->HideEditorGoForward();
        return;
    }
    TFmQORWDDlgBase::ObsluzEnter(kontrolka, przejdzDalej, ctrl);
}

void TFmQORKonfiguracjaListyTekstow::ModyfikujPrzyciski(TMStatusButtonBar* bar)
{
    const int wiersz = GrTeksty->GetRow();
    if (TMStatusButton* b = bar->FindButton(u"OK"_s))
        b->SetEnabled(Edytowalna);
    if (TMStatusButton* b = bar->FindButton(u"Dodaj"_s))
        b->SetEnabled(Edytowalna);
    if (TMStatusButton* b = bar->FindButton(u"Usun"_s))
        b->SetEnabled(Edytowalna && wiersz >= 0 && wiersz < Teksty.size());
    TFmQORWDDlgBase::ModyfikujPrzyciski(bar);
}

bool TFmQORKonfiguracjaListyTekstow::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                    bool akcjaDozwolona)
{
    const QString uwaga = TekstListy("ifmrYesTxToolsMsgBox_00001", "UWAGA: zmiana tekstów");
    if (przycisk->HasName(u"OK"_s)) {
        if (!akcjaDozwolona || !Edytowalna)
            return false;
        AkceptujWszystkieKontrolki();
        if (GrTeksty->GetEditing())
            GrTeksty->HideEditorNoMove();
        if (!Zmieniona)
            UstawWynikModalny(2);
        else if (TxTools::MsgBox(TekstListy("ifmrYesTxToolsMsgBox", "Czy na pewno zapisać?"), uwaga,
                                 TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes)
            UstawWynikModalny(1);
        return true;
    }
    if (przycisk->HasName(u"Anuluj"_s)) {
        if (!akcjaDozwolona)
            return false;
        if (!Zmieniona || TxTools::MsgBox(TekstListy("ifmrYesTxToolsMsgBox_00002",
                                                     "Czy na pewno anulować wprowadzone zmiany?"),
                                          TekstListy("ifmrYesTxToolsMsgBox_00003", "UWAGA: zmiana tekstów"),
                                          TxTools::mbYesNo | TxTools::mbIconQuestion) == TxTools::idYes)
            UstawWynikModalny(2);
        return true;
    }
    if (przycisk->HasName(u"Dodaj"_s)) {
        if (!Edytowalna)
            return false;
        GrTeksty->setFocus();
        GrTeksty->SetRow(GrTeksty->GetRowCount() - 1);
        GrTeksty->ShowEditor();
        return true;
    }
    if (przycisk->HasName(u"Usun"_s)) {
        // While a text is typed, Del belongs to the editor.
        if (GrTeksty->GetEditing())
            return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
        Usun();
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

bool TFmQORKonfiguracjaListyTekstow::KonfigurujListeTekstow(QStringList& lista, const QString& tytul,
                                                            const QString& tytulKolumny,
                                                            const TSprawdzenieUsuwanejNazwy& czyUzywany,
                                                            bool edytowalna)
{
    const QString klucz = u"Formularze\\ListaTekstow"_s;
    auto okno = std::make_unique<TFmQORKonfiguracjaListyTekstow>(nullptr, czyUzywany, edytowalna, lista);
    if (!tytul.isEmpty())
        okno->setWindowTitle(tytul);
    okno->UstawTytulKolumny(tytulKolumny);
    okno->WczytajUstawienia(klucz);
    okno->DostosujWszystkieKontrolki();
    const bool ok = okno->ShowModal() == 1;
    if (ok) {
        lista = okno->Teksty;
        Sortuj(lista);
    }
    okno->ZapiszUstawienia(klucz);
    return ok;
}

void TFmQORKonfiguracjaListyTekstow::Zarejestruj()
{
    TQORDaneLogistyczne::UstawEdytorListy(&TFmQORKonfiguracjaListyTekstow::KonfigurujListeTekstow);
}
