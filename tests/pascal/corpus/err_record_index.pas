{ An element of an array of records past its end: runtime error 201 on the line. }
program err_record_index;
type TItem = record
  code: integer;
  price: integer;
end;
var items: array[1..3] of TItem;
    i, total: integer;
begin
  for i := 1 to 3 do
  begin
    items[i].code := i;
    items[i].price := 10 * i;
  end;
  total := 0;
  i := 0;
  repeat
    i := i + 1;
    total := total + items[i].price;
    writeln(total);
  until total > 100;
end.
