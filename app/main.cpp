#include "forms/font.h"
#include <QApplication>
int main(int argc, char **argv) { QApplication app(argc, argv); forms::InstallFontSubstitutes(); return 0; }
