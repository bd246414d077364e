{ A comparison of an integer variable or cell with a constant at integer's limits is decided
  while compiling (fpc warns "Comparison might be always true due to range of constant and
  expression"), and the cell, here outside the array, is never read. A division is. }
program constant_compare;
var a: array[1..3] of integer;
  i, z: integer;
begin
  i := 5; z := 0;
  writeln(a[i] <= 2147483647);
  writeln(a[i] > 2147483647);
  writeln(a[i] >= -2147483647 - 1);
  writeln(a[i] + 0 <= 2147483647);
  writeln(10 div z < 3000000000);
end.
