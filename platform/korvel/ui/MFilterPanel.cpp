#include "platform/korvel/ui/MFilterPanel.h"

#include <QTimer>
#include <QToolButton>

namespace MFilterPanel_detail
{
constexpr int Odstep = 3;
constexpr int WysokoscPrzycisku = 22;
// A filter button's whole summary and its hint, kept on the button.
constexpr const char* Tekst = "TekstFiltra";
constexpr const char* Podpowiedz = "PodpowiedzFiltra";
} // namespace MFilterPanel_detail

TMFilterPanel::TMFilterPanel(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
}

QToolButton* TMFilterPanel::GetCloseButton(int index) const
{
    return FCloseButtons.value(index);
}

void TMFilterPanel::AdjustFilterButtons()
{
    // A filter's buttons are kept while it is there, their texts brought up to date: the window refits the
    // panel each time its busy lock is released, also while it walks its controls, which then meets no
    // button deleted under it. Only the buttons past the last filter go.
    int n = 0;
    for (; OnGetFilterInfo; ++n) {
        bool jest = false;
        QString skrot;
        QString kolumny;
        QString podpowiedz;
        OnGetFilterInfo(n, jest, skrot, kolumny, podpowiedz);
        if (!jest)
            break;
        if (n == FButtons.size()) {
            auto* przycisk = new QToolButton(this);
            przycisk->setObjectName(QStringLiteral("Filtr%1").arg(n));
            przycisk->setFocusPolicy(Qt::NoFocus);
            przycisk->setFixedHeight(MFilterPanel_detail::WysokoscPrzycisku);
            auto* zamknij = new QToolButton(this);
            zamknij->setObjectName(QStringLiteral("ZamknijFiltr%1").arg(n));
            zamknij->setText(QStringLiteral("×"));
            zamknij->setFocusPolicy(Qt::NoFocus);
            zamknij->setAutoRaise(true);
            zamknij->setFixedSize(MFilterPanel_detail::WysokoscPrzycisku,
                                  MFilterPanel_detail::WysokoscPrzycisku);
            // The click may remove the filter and rebuild the buttons: it runs after the button's own event.
            connect(przycisk, &QToolButton::clicked, this,
                    [this, n] { QTimer::singleShot(0, this, [this, n] { Klik(n, false); }); });
            connect(zamknij, &QToolButton::clicked, this,
                    [this, n] { QTimer::singleShot(0, this, [this, n] { Klik(n, true); }); });
            FButtons.append(przycisk);
            FCloseButtons.append(zamknij);
        }
        FButtons[n]->setProperty(MFilterPanel_detail::Tekst,
                                 kolumny.isEmpty() ? skrot
                                                   : skrot + QStringLiteral(" [") + kolumny + QLatin1Char(']'));
        FButtons[n]->setProperty(MFilterPanel_detail::Podpowiedz, podpowiedz);
        FCloseButtons[n]->setToolTip(FCloseHint);
    }
    // Out of the lists before they go, so that nothing asked meanwhile finds a button being deleted.
    const QList<QToolButton*> przyciski = FButtons.mid(n);
    const QList<QToolButton*> zamkniecia = FCloseButtons.mid(n);
    FButtons.resize(n);
    FCloseButtons.resize(n);
    qDeleteAll(przyciski);
    qDeleteAll(zamkniecia);
    Rozmiesc();
}

void TMFilterPanel::Klik(int index, bool closeMark)
{
    if (OnFilterClick)
        OnFilterClick(index, closeMark);
}

void TMFilterPanel::Rozmiesc()
{
    using namespace MFilterPanel_detail;
    const int szerokosc = std::max(width(), 100);
    int x = Odstep;
    int y = Odstep;
    const int dostepna = szerokosc - 2 * Odstep - WysokoscPrzycisku;
    for (int i = 0; i < FButtons.size(); ++i) {
        QToolButton* p = FButtons.at(i);
        // A summary wider than the panel (a long text searched for) ends in an ellipsis; the hint holds the
        // whole of it.
        const QString tekst = p->property(Tekst).toString();
        const QString podpowiedz = p->property(Podpowiedz).toString();
        p->setText(tekst);
        p->setToolTip(podpowiedz);
        if (p->sizeHint().width() > dostepna) {
            const int margines = p->sizeHint().width() - p->fontMetrics().horizontalAdvance(tekst);
            p->setText(p->fontMetrics().elidedText(tekst, Qt::ElideRight, std::max(0, dostepna - margines)));
            p->setToolTip(podpowiedz.isEmpty() ? tekst : tekst + QLatin1Char('\n') + podpowiedz);
        }
        const int w = std::min(p->sizeHint().width(), dostepna);
        if (x > Odstep && x + w + WysokoscPrzycisku > szerokosc - Odstep) {
            x = Odstep;
            y += WysokoscPrzycisku + Odstep;
        }
        p->setGeometry(x, y, w, WysokoscPrzycisku);
        FCloseButtons.at(i)->move(x + w, y);
        // Rows below the panel's height are not shown: the window gives it at most so many; the list's
        // filters window shows them all.
        const bool miesci = y + WysokoscPrzycisku <= height();
        p->setVisible(miesci);
        FCloseButtons.at(i)->setVisible(miesci);
        x += w + WysokoscPrzycisku + 2 * Odstep;
    }
    FNeededHeight = FButtons.isEmpty() ? 0 : y + WysokoscPrzycisku + Odstep;
}

void TMFilterPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Rozmiesc();
}
