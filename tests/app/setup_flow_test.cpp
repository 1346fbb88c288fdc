#include <QtTest>
class T : public QObject { Q_OBJECT };
QTEST_MAIN(T)
#include "setup_flow_test.moc"
