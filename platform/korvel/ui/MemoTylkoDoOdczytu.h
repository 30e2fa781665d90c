#pragma once

class QPlainTextEdit;

// Makes a memo read-only, or editable again. A read-only memo still moves its caret with the keys, as the
// platform's memo does: the dialogs leave Up and Down to a memo while it has a line beyond the caret, so that
// a clerk reads a long note line by line, and Qt's own read-only memo takes no caret key at all.
void UstawMemoTylkoDoOdczytu(QPlainTextEdit& memo, bool tylkoDoOdczytu);
