// A platform plugin for "xcb" whose library does not load: it needs a library that is not
// there (broken_plugin_dependency, built beside it but never put where the loader looks).

#include <QObject>

int BrokenPluginDependency();

class BrokenPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3" FILE
                          "broken_plugin.json")

public:
    int Dependency() const;
};

int BrokenPlugin::Dependency() const {
    return BrokenPluginDependency();
}

#include "broken_plugin.moc"
