{ optional: a function that changes a variable the same expression reads. Free Pascal reads
  i before the call in "i + bump(i)" (3), but calls first in "i < bump(i)" (ge); an index
  of the target is read after the value is computed. }
program opt_call_order;
var i, x: integer;
  a: array[1..5] of integer;

function bump(var x: integer): integer;
begin
  x := x + 1;
  bump := x
end;

begin
  i := 1; x := i + bump(i); writeln(x);
  i := 1; x := i * 10 + bump(i); writeln(x);
  i := 1; x := bump(i) + i; writeln(x);
  i := 1; writeln(i, ' ', bump(i), ' ', i);
  i := 1; x := (i + 0) - bump(i); writeln(x);
  i := 1; if i < bump(i) then writeln('lt') else writeln('ge');
  i := 1; a[i] := i + bump(i); writeln(a[1], ' ', a[2]);
  i := 1; a[bump(i)] := i; writeln(a[2], ' ', i);
  i := 3; a[bump(i)] := bump(i); writeln(i, ' ', a[4], ' ', a[5]);
end.
