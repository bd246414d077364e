{ Free Pascal folds a product with the constant 0, and "and 0", to 0 while compiling: the other
  operand is never computed, so neither the index outside the array nor the division by zero
  in it happens. "or -1", "* 1" and "a[i] - a[i]" do compute it: the last line stops with 201. }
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
  writeln(a[i] or -1);
end.
