#pragma once
// The geometry types the module passes around: points, vectors and affine matrices in 3D, and the
// plane points of a polyline's vertices.

class AcGeMatrix3d;

class AcGeVector3d
{
public:
    AcGeVector3d() = default;
    AcGeVector3d(double x0, double y0, double z0) : x(x0), y(y0), z(z0) {}
    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    double length() const;
    bool isEqualTo(const AcGeVector3d& v, double tol = 1e-10) const;

    static const AcGeVector3d kIdentity;
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    double x = 0;
    double y = 0;
    double z = 0;
};

class AcGePoint3d
{
public:
    AcGePoint3d() = default;
    AcGePoint3d(double x0, double y0, double z0) : x(x0), y(y0), z(z0) {}
    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    double distanceTo(const AcGePoint3d& p) const;
    bool isEqualTo(const AcGePoint3d& p, double tol = 1e-10) const;
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }

    static const AcGePoint3d kOrigin;

    double x = 0;
    double y = 0;
    double z = 0;
};

class AcGePoint2d
{
public:
    AcGePoint2d() = default;
    AcGePoint2d(double x0, double y0) : x(x0), y(y0) {}

    double x = 0;
    double y = 0;
};

class AcGeMatrix3d
{
public:
    AcGeMatrix3d();
    static AcGeMatrix3d translation(const AcGeVector3d& v);
    AcGeMatrix3d& setToTranslation(const AcGeVector3d& v);
    AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
    AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
    bool isEqualTo(const AcGeMatrix3d& m, double tol = 1e-10) const;

    static const AcGeMatrix3d kIdentity;

    double entry[4][4];
};
