// Shared precompiled header of the tests: the window header and what nearly
// every test includes. GoogleTest's header is the largest part of a test
// source that a unity batch or the standalone check would otherwise parse
// again for each. Not QtTest: its header reads the test folder's own
// definitions, which would make the header unusable in any other folder.
#pragma once

#include "pch.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
