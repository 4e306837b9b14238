package com.tovaline.KELDidudOrurezad;

/** A host app that offers none of the methods. */
public final class sysInfor {}
