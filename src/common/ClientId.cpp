/*
 * Picks the PC's client id from its network interfaces. Get_Client_Id gathers each interface's
 * name, index, address, loopback flag and whether a device backs it, and ChooseClientId filters
 * and ranks them.
 */
#include "common/ClientId.h"
#include <QFileInfo>
#include <QNetworkInterface>
#include <algorithm>

QString ChooseClientId(const QList<NetworkAdapter> &adapters)
{
    QList<NetworkAdapter> usable;
    for (const NetworkAdapter &a : adapters) {
        if (a.loopback || a.hardwareAddress.isEmpty() || a.hardwareAddress == QLatin1String("00:00:00:00:00:00"))
            continue;
        usable << a;
    }
    // Device-backed interfaces sort first, then by ascending index, and stable_sort keeps the
    // listing order among equals. The first address left is upper-cased.
    std::stable_sort(usable.begin(), usable.end(), [](const NetworkAdapter &x, const NetworkAdapter &y) {
        if (x.backedByDevice != y.backedByDevice)
            return x.backedByDevice;
        return x.index < y.index;
    });
    return usable.isEmpty() ? QString() : usable.first().hardwareAddress.toUpper();
}

QString Get_Client_Id()
{
    QList<NetworkAdapter> adapters;
    for (const QNetworkInterface &nic : QNetworkInterface::allInterfaces()) {
        NetworkAdapter a;
        a.name = nic.name();
        a.index = nic.index();
        a.hardwareAddress = nic.hardwareAddress();
        a.loopback = nic.flags().testFlag(QNetworkInterface::IsLoopBack);
        a.backedByDevice = QFileInfo::exists(QStringLiteral("/sys/class/net/%1/device").arg(nic.name()));
        adapters << a;
    }
    return ChooseClientId(adapters);
}
