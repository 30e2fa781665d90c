// Shared precompiled header of the window libraries, the tests, the
// benchmarks and the program: the core header and the widget headers most
// windows include. Only these, not the whole widget module: every source
// loads the header, and its cost grows with its size.
#pragma once

#include "pch_core.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
