/*
 * Sets the interaction flags after setReadOnly, which resets them, so keyboard selection survives
 * in read-only memos.
 */
#include "platform/korvel/ui/MemoTylkoDoOdczytu.h"

#include <QPlainTextEdit>

void UstawMemoTylkoDoOdczytu(QPlainTextEdit& memo, bool tylkoDoOdczytu)
{
    memo.setReadOnly(tylkoDoOdczytu);
    if (tylkoDoOdczytu)
        memo.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}
