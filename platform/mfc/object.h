// CObject and the run-time class information of DECLARE_DYNAMIC / IMPLEMENT_DYNAMIC,
// DECLARE_DYNCREATE / IMPLEMENT_DYNCREATE and RUNTIME_CLASS.
#pragma once

#include "mfc/afx_basics.h"

class CObject;

// Records are compared by address, not by name, so each class needs exactly one record of its own.
struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  // Null for CObject and for classes using IMPLEMENT_DYNAMIC, so test it before calling.
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* (*m_pfnGetBaseClass)();

  const CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* cls) const;
  static const CRuntimeClass classCObject;
  static const CRuntimeClass* GetThisClass() { return &classCObject; }

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

// Leaves the class body in its public section; members after the macro are public until another
// access label.
#define DECLARE_DYNAMIC(class_name)                                  \
 public:                                                            \
  static const CRuntimeClass class##class_name;                     \
  static const CRuntimeClass* GetThisClass() { return &class##class_name; } \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

// If the base declares no GetThisClass of its own, the name resolves to an ancestor's and the
// chain skips that base.
#define IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, schema, create)                          \
  const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                       schema, create, &base_class_name::GetThisClass};  \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, 0xFFFFu, nullptr)

// The class needs a constructor callable without arguments, and the caller of CreateObject owns
// the new object.
#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                        \
  CObject* class_name::CreateObject() { return new class_name; }                \
  IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, 0xFFFFu, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                   \
  CObject* class_name::CreateObject() { return new class_name; }                \
  IMPLEMENT_RUNTIMECLASS_(class_name, base_class_name, schema, &class_name::CreateObject)

// Unchecked: an object of another type gives undefined behaviour, while DYNAMIC_DOWNCAST gives
// null. That one relies on C++ RTTI, not on the CRuntimeClass records.
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))
#define DYNAMIC_DOWNCAST(class_name, object) (dynamic_cast<class_name*>(object))
