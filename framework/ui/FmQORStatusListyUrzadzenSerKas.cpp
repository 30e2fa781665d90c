/*
 * Shows a read-only, fixed-width text in a modal dialog and takes that text from a callback
 * supplied by the caller. The constructor only builds the controls; the text is fetched in
 * DostosujKontrolke, which the refresh button runs again, so the callback must be ready to be
 * called repeatedly. PokazStatus carries one such window from its creation on the stack to the
 * saving of its settings.
 */
#include "framework/ui/FmQORStatusListyUrzadzenSerKas.h"

#include "platform/korvel/MLgTools.h"
#include "platform/korvel/ui/MStatusButton.h"
#include "platform/korvel/ui/MStatusButtonBar.h"
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TFmQORStatusListyUrzadzenSerKas* FmQORStatusListyUrzadzenSerKas = nullptr;

TFmQORStatusListyUrzadzenSerKas::TFmQORStatusListyUrzadzenSerKas(QWidget* owner,
                                                                 TPodajTekstStatusu podajTekst)
    : TFmQORWDDlgBase(owner), PodajTekst(std::move(podajTekst))
{
    const QString sekcja = QStringLiteral("QorWyDok_FQorSUSK");
    setWindowTitle(TMLgTools::GetString(sekcja, QStringLiteral("Caption"), QStringLiteral("Status")));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setMinimumSize(250, 150);
    resize(250, 150);

    MemStatus = new QPlainTextEdit(PodajObszar());
    MemStatus->setObjectName(QStringLiteral("MemStatus"));
    UstawMemoTylkoDoOdczytu(*MemStatus, true);
    // Long lines are scrolled instead of wrapped, so text aligned in columns with spaces stays
    // aligned.
    MemStatus->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemStatus->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont czcionka(QStringLiteral("Courier New"));
    czcionka.setStyleHint(QFont::Monospace);
    czcionka.setPointSize(9);
    MemStatus->setFont(czcionka);
    // The status reads as a note, not as a field to type in.
    QPalette paleta = MemStatus->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::ToolTipBase));
    paleta.setColor(QPalette::Text, paleta.color(QPalette::ToolTipText));
    MemStatus->setPalette(paleta);
    auto* uklad = new QVBoxLayout(PodajObszar());
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(MemStatus);

    StatBar->AddButton(QStringLiteral("Wyjscie"), QStringLiteral("Wyjście"), QKeySequence(Qt::Key_Escape));
    StatBar->AddButton(QStringLiteral("Odswiez"), QStringLiteral("Odśwież"), QKeySequence(Qt::Key_F8));
    PrzetlumaczPrzyciski(sekcja,
                         PrzyciskiPol() + QStringList{QStringLiteral("Wyjscie"), QStringLiteral("Odswiez")});
    // The pointer names the window built last: a second one built while the first still exists
    // takes it over.
    FmQORStatusListyUrzadzenSerKas = this;
}

TFmQORStatusListyUrzadzenSerKas::~TFmQORStatusListyUrzadzenSerKas()
{
    // A window that a newer one has replaced in the pointer must leave it alone, or it would wipe
    // out the newer one's entry.
    if (FmQORStatusListyUrzadzenSerKas == this)
        FmQORStatusListyUrzadzenSerKas = nullptr;
}

void TFmQORStatusListyUrzadzenSerKas::DostosujKontrolke(QWidget* kontrolka)
{
    // Each pass replaces the whole text. Without a callback tekst stays empty and the memo is
    // cleared.
    if (kontrolka == MemStatus) {
        QString tekst;
        if (PodajTekst)
            PodajTekst(this, tekst);
        MemStatus->setPlainText(tekst);
    }
    TFmQORWDDlgBase::DostosujKontrolke(kontrolka);
}

bool TFmQORStatusListyUrzadzenSerKas::ObsluzPrzycisk(TMStatusButton* przycisk, bool ogolnieDozwolone,
                                                     bool akcjaDozwolona)
{
    if (przycisk->HasName(QStringLiteral("Wyjscie"))) {
        if (!akcjaDozwolona)
            return false;
        // The value matters little here, as PokazStatus ignores what ShowModal returns.
        UstawWynikModalny(2);
        return true;
    }
    if (przycisk->HasName(QStringLiteral("Odswiez"))) {
        if (!akcjaDozwolona)
            return false;
        DostosujKontrolke(MemStatus);
        return true;
    }
    return TFmQORWDDlgBase::ObsluzPrzycisk(przycisk, ogolnieDozwolone, akcjaDozwolona);
}

void PokazStatus(const QString& tytul, TPodajTekstStatusu podajTekst)
{
    // One key serves every title, so the status windows of different operations share their stored
    // settings.
    const QString klucz = QStringLiteral("Okna\\StatusOperacji");
    TFmQORStatusListyUrzadzenSerKas okno(nullptr, std::move(podajTekst));
    // This has to follow the constructor, which sets the translated default caption.
    okno.setWindowTitle(tytul);
    okno.WczytajUstawienia(klucz);
    okno.DostosujWszystkieKontrolki();
    okno.ShowModal();
    okno.ZapiszUstawienia(klucz);
}
