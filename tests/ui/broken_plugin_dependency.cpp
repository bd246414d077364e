// Gives BrokenPlugin a symbol that it needs from another library.
int BrokenPluginDependency() {
    return 1;
}
