{ Free Pascal folds a product with the constant 0, "and 0" and "mod 1" to 0 while compiling:
  the other operand is never computed, so neither the index outside the array nor the division
  by zero in it happens. "or -1", "* 1", "mod -1", "a[i] - a[i]" and "sqr(a[i]) * 0" do compute
  it: the last line stops with 201. }
program constant_zero;
var a: array[1..3] of integer;
  i, z: integer;
begin
  i := 5; z := 0;
  writeln(a[i] * 0, ' ', 0 * a[i], ' ', a[i] and 0);
  writeln((10 div z) * 0, ' ', (i + a[i]) * 0);
  z := a[i] * 0 + 7;
  writeln(z);
  if a[i] * 0 = 0 then writeln('zero');
  writeln(a[i] mod 1, ' ', -(a[i] * 0), ' ', odd(a[i] * 0), ' ', abs(a[i] * 0));
  writeln(a[i] or -1);
end.
